// Replays: the file keeps everything that reached the game, a recorded game
// plays back to the same end, and a replay that is damaged, or from other
// assets, is refused with a reason instead of being trusted.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <limits>
#include <sstream>

#include "game_fixture.h"
#include "replay_file.h"
#include "replay_player.h"
#include "replay_recorder.h"
#include "state_dump.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Util/BuildInfo.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_system.h"

namespace {

using brenvo_app::ReplayEvent;
using brenvo_app::ReplayFile;
using IT = engine::InputEvent::Type;

ReplayEvent Input(std::uint32_t frame, IT type, glm::vec2 v = {}, engine::Key key = engine::Key::Unknown) {
  ReplayEvent e;
  e.frame = frame;
  e.type = ReplayEvent::Type::Input;
  e.input = {type, key, v};
  return e;
}
ReplayEvent Other(std::uint32_t frame, ReplayEvent::Type type, double seconds = 0, bool on = false, std::string text = {}) {
  ReplayEvent e;
  e.frame = frame;
  e.type = type;
  e.seconds = seconds;
  e.on = on;
  e.text = std::move(text);
  return e;
}

// A replay with something of every kind: files, a windowed run's jittery
// deltas and a raw one, and every event type.
ReplayFile Sample() {
  ReplayFile r;
  r.version = Brenvo::Util::BuildInfo::kVersion;
  r.assetsHash = 0x0123456789abcdefull;
  r.seed = 42;
  r.scene = 1;
  r.clockStart = 1798538400;
  r.debugKeys = true;
  r.level = 3;
  r.files = {{"GameData.json", R"({"a": 1})"}, {"prefs.json", std::string("\0\xff", 2)}};
  r.levelStartFrame = 2;
  r.levelSave = R"({"b":2})";
  r.levelPrefs = "{}";
  r.frames = {{3, 1.0f / 60.0f}, {1, 0.0167f}, {1, 0.0171f}, {1, 0.0123456f}, {2, 0.0171f}};
  r.frameCount = 8;
  r.events = {Input(0, IT::PointerDown, {540.25f, -3.5f}),
              Input(1, IT::PointerMove, {600, 900}),
              Input(1, IT::SecondaryDown, {10, 20}),
              Input(1, IT::SecondaryMove, {11, 21}),
              Input(1, IT::SecondaryUp),
              Other(1, ReplayEvent::Type::BeginInput),
              Input(2, IT::PointerUp, {600, 900}),
              Input(2, IT::Wheel, {-1.5f, 0}),
              Input(4, IT::KeyDown, {}, engine::Key::W),
              Input(5, IT::KeyUp, {}, engine::Key::W),
              Other(5, ReplayEvent::Type::Clock, 3600.25),
              Other(6, ReplayEvent::Type::Focus, 0, false),
              Other(6, ReplayEvent::Type::Focus, 0, true),
              Other(7, ReplayEvent::Type::Purchase, 0, false, "gold_605"),
              Other(7, ReplayEvent::Type::Dump),
              Other(8, ReplayEvent::Type::Quit)};
  r.finalDump = R"({"time":1})";
  return r;
}

TEST(ReplayFile, KeepsEverythingItWasGiven) {
  const ReplayFile in = Sample();
  ReplayFile out;
  std::string why;
  ASSERT_TRUE(brenvo_app::DecodeReplay(brenvo_app::EncodeReplay(in), out, why)) << why;
  EXPECT_EQ(out.version, in.version);
  EXPECT_EQ(out.assetsHash, in.assetsHash);
  EXPECT_EQ(out.seed, in.seed);
  EXPECT_EQ(out.scene, in.scene);
  EXPECT_EQ(out.clockStart, in.clockStart);
  EXPECT_EQ(out.debugKeys, in.debugKeys);
  EXPECT_EQ(out.level, in.level);
  ASSERT_EQ(out.files.size(), in.files.size());
  for (std::size_t i = 0; i < in.files.size(); ++i) {
    EXPECT_EQ(out.files[i].name, in.files[i].name);
    EXPECT_EQ(out.files[i].bytes, in.files[i].bytes);
  }
  EXPECT_EQ(out.levelStartFrame, in.levelStartFrame);
  EXPECT_EQ(out.levelSave, in.levelSave);
  EXPECT_EQ(out.finalDump, in.finalDump);
  // Deltas bit for bit, frame by frame: a windowed game replays its own frames.
  std::vector<std::uint32_t> want, got;
  for (const auto& run : in.frames) want.insert(want.end(), run.count, std::bit_cast<std::uint32_t>(run.dt));
  for (const auto& run : out.frames) got.insert(got.end(), run.count, std::bit_cast<std::uint32_t>(run.dt));
  EXPECT_EQ(got, want);
  ASSERT_EQ(out.events.size(), in.events.size());
  for (std::size_t i = 0; i < in.events.size(); ++i) {
    SCOPED_TRACE(i);
    const ReplayEvent &a = in.events[i], &b = out.events[i];
    EXPECT_EQ(b.frame, a.frame);
    EXPECT_EQ(b.type, a.type);
    EXPECT_EQ(b.seconds, a.seconds);
    EXPECT_EQ(b.on, a.on);
    EXPECT_EQ(b.text, a.text);
    if (a.type == ReplayEvent::Type::Input) {
      EXPECT_EQ(b.input.type, a.input.type);
      EXPECT_EQ(b.input.key, a.input.key);
      EXPECT_EQ(b.input.value, a.input.value);
    }
  }
}

TEST(ReplayFile, WindowedDeltasAreRoundedToWhatTheFileKeeps) {
  // The windowed runner rounds each delta so that the file holds it exactly.
  for (const float dt : {0.0f, 0.016666f, 0.0172349f, 0.1f, 0.03333f}) {
    const float q = brenvo_app::QuantizeFrameTime(dt);
    EXPECT_NEAR(q, dt, 0.00005f);
    ReplayFile r = Sample();
    r.frames = {{1, q}};
    r.frameCount = 1;
    r.events.clear();
    r.levelStartFrame = 0;
    ReplayFile out;
    std::string why;
    ASSERT_TRUE(brenvo_app::DecodeReplay(brenvo_app::EncodeReplay(r), out, why)) << why;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(out.frames.at(0).dt), std::bit_cast<std::uint32_t>(q));
  }
  EXPECT_EQ(brenvo_app::QuantizeFrameTime(-1.0f), 0.0f);
  EXPECT_EQ(brenvo_app::QuantizeFrameTime(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// Every way a file can be damaged is a refusal with a reason, never a crash
// and never a replay that half-plays.
TEST(ReplayFile, DamagedFilesAreRefusedWithAReason) {
  const std::string good = brenvo_app::EncodeReplay(Sample());
  ReplayFile out;
  std::string why;
  // Cut short anywhere.
  for (std::size_t n = 0; n < good.size(); ++n) {
    why.clear();
    EXPECT_FALSE(brenvo_app::DecodeReplay(std::string_view(good).substr(0, n), out, why)) << n;
    EXPECT_FALSE(why.empty()) << n;
  }
  // Any byte changed.
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0x5A);
    why.clear();
    EXPECT_FALSE(brenvo_app::DecodeReplay(bad, out, why)) << i;
    EXPECT_FALSE(why.empty()) << i;
  }
  EXPECT_FALSE(brenvo_app::DecodeReplay(good + "x", out, why));
  EXPECT_FALSE(brenvo_app::DecodeReplay("wait 1\ndump\n", out, why));
  EXPECT_NE(why.find("not a replay"), std::string::npos) << why;
}

// Well formed and checksummed, but holding what the game never writes.
TEST(ReplayFile, ImpossibleContentsAreRefused) {
  struct Case {
    const char* name;
    void (*spoil)(ReplayFile&);
    const char* reason;  // a word the reason must hold
  };
  const Case cases[] = {
      {"a path for a file name", [](ReplayFile& r) { r.files[0].name = "../GameData.json"; }, "name"},
      {"a hidden file", [](ReplayFile& r) { r.files[0].name = ".lock"; }, "name"},
      {"the same file twice", [](ReplayFile& r) { r.files[1].name = r.files[0].name; }, "twice"},
      {"a scene the game lacks", [](ReplayFile& r) { r.scene = 9; }, "scene"},
      {"a tiny screen", [](ReplayFile& r) { r.width = 3; }, "screen"},
      {"control bytes in the version", [](ReplayFile& r) { r.version = "1.0\n"; }, "version"},
      {"an event after the last frame", [](ReplayFile& r) { r.events.push_back(Input(99, IT::PointerUp)); }, "after"},
      {"a position that is not a number",
       [](ReplayFile& r) { r.events[0].input.value.x = std::numeric_limits<float>::quiet_NaN(); }, "finite"},
      {"a position far off any screen", [](ReplayFile& r) { r.events[0].input.value.y = 1e30f; }, "off the screen"},
      {"a clock jump back in time", [](ReplayFile& r) { r.events[10].seconds = -5; }, "clock"},
      {"a purchase id with spaces", [](ReplayFile& r) { r.events[13].text = "gold 605"; }, "purchase"},
      {"a negative frame delta", [](ReplayFile& r) { r.frames[3].dt = -0.5f; }, "delta"},
      {"a frame delta of a minute", [](ReplayFile& r) { r.frames[3].dt = 60.0f; }, "delta"},
      {"the level starting after the end", [](ReplayFile& r) { r.levelStartFrame = 1000; }, "level"},
  };
  for (const Case& c : cases) {
    ReplayFile r = Sample();
    c.spoil(r);
    ReplayFile out;
    std::string why;
    EXPECT_FALSE(brenvo_app::DecodeReplay(brenvo_app::EncodeReplay(r), out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

// A recording ends where the file would pass what the reader takes, by
// bytes, frames or events, whichever comes first, and what it holds then is
// a replay the reader accepts, filled close to the limit. The header carries
// a large level save, so the streams' budget is not the whole file.
TEST(ReplayStreams, EndWhereTheReaderStopsReading) {
  using brenvo_app::kMaxReplayBytes;
  constexpr std::size_t kDumpRoom = 64 * 1024;
  struct Case {
    const char* name;
    // Records one more thing, returning whether the streams took it.
    bool (*record)(brenvo_app::ReplayStreams&, std::uint32_t i);
    bool byBytes;  // the bytes run out (else a count does)
  };
  const Case cases[] = {
      {"a headless run's equal deltas", [](brenvo_app::ReplayStreams& s, std::uint32_t) { return s.Frame(1.0f / 60.0f); },
       false},
      {"a windowed run's jittery deltas",
       [](brenvo_app::ReplayStreams& s, std::uint32_t i) { return s.Frame(i % 2 ? 0.0167f : 0.0171f); }, true},
      {"pointer moves", [](brenvo_app::ReplayStreams& s, std::uint32_t i) {
         return s.Event(Input(0, IT::PointerMove, {static_cast<float>(i % 1080), 900}));
       }, true},
      {"key presses", [](brenvo_app::ReplayStreams& s, std::uint32_t i) {
         return s.Event(Input(0, i % 2 ? IT::KeyUp : IT::KeyDown, {}, engine::Key::A));
       }, false},
  };
  ReplayFile header = Sample();
  header.levelSave.assign(900 * 1024, 'x');
  for (const Case& c : cases) {
    brenvo_app::ReplayStreams s;
    s.SetByteBudget(brenvo_app::ReplayStreamBudget(header, kDumpRoom));
    std::uint32_t taken = 0;
    while (c.record(s, taken)) ++taken;
    EXPECT_TRUE(s.full()) << c.name;
    for (std::uint32_t i = 0; i < 3; ++i) EXPECT_FALSE(c.record(s, taken + i)) << c.name << ": taken after the end";
    header.finalDump.assign(kDumpRoom, 'd');
    header.levelStartFrame = 0;
    std::string file;
    brenvo_app::EncodeReplayInto(file, header, s);
    EXPECT_LE(file.size(), kMaxReplayBytes) << c.name;
    ReplayFile out;
    std::string why;
    ASSERT_TRUE(brenvo_app::DecodeReplay(file, out, why)) << c.name << ": " << why;
    if (c.byBytes) {
      EXPECT_GT(file.size(), kMaxReplayBytes - 1024) << c.name << ": stopped early";
    } else {
      EXPECT_TRUE(out.frameCount == brenvo_app::kMaxReplayFrames || out.events.size() == brenvo_app::kMaxReplayEvents)
          << c.name << ": " << out.frameCount << " frames, " << out.events.size() << " events";
    }
  }
}

// A game played into a recording host, then its replay played back.
class ReplayGame : public test::GameFixture {
 protected:
  brenvo_app::GameHost& StartRecording(std::uint64_t seed = 5) {
    brenvo_app::HostOptions o;
    o.headless = true;
    o.dataDir = dir_.string();
    o.scene = 1;
    o.seed = seed;
    o.clockStart = 1798538400;
    o.recordReplays = true;
    o.assetsHash = brenvo_app::AssetsHash(BRENVO_ASSET_DIR);
    host_ = std::make_unique<brenvo_app::GameHost>(o);
    return *host_;
  }
  // Ends the recording and returns the newest replay's path.
  std::string StopRecording() {
    host_->EndRecording();
    host_.reset();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "replays")) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string() : names.back();
  }
  int Play(const std::string& file, std::string& out, std::string& err, bool force = false, std::uint64_t hash = 0) {
    brenvo_app::PlaybackOptions p;
    p.file = file;
    p.force = force;
    p.assetsHash = hash ? hash : brenvo_app::AssetsHash(BRENVO_ASSET_DIR);
    std::ostringstream o, e;
    const int rc = brenvo_app::PlayReplay(p, o, e);
    out = o.str();
    err = e.str();
    return rc;
  }
  // A level with a shot, a clock jump, the focus lost and back, a purchase
  // and a dump: everything a host hears from outside.
  std::string PlayALevel() {
    WritePlayedSave(2);
    auto& host = StartRecording();
    Run(1.2);
    glm::vec2 start;
    EXPECT_TRUE(host.ui().FindTapPoint("startButtonEventTrigger", start));
    host.input().PointerDown(start);
    Frame();
    host.input().PointerUp(start);
    Frame();
    Run(0.5);
    host.input().PointerDown({540, 900});
    Frame();
    host.input().PointerMove({620, 900});
    Frame();
    host.input().PointerUp({620, 900});
    Frame();
    Run(0.5);
    host.JumpClock(120);
    host.SetFocus(false);
    host.SetFocus(true);
    host.Purchase("gold_605");
    (void)host.Dump();
    Run(1.5);
    EXPECT_EQ(host_->runtime().FindObjectOfType<Brenvo::Managers::GameManager>()->currentTaskMoveCount, 20) << "no shot";
    finalDump_ = brenvo_app::DumpState(host.runtime(), brenvo_app::DumpMode::Peek);
    return StopRecording();
  }
  // The numbers of the replays in the folder, in order.
  std::vector<int> Numbers() const {
    std::vector<int> n;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "replays"))
      if (e.path().extension() == ".replay") n.push_back(std::stoi(e.path().filename().string().substr(0, 6)));
    std::sort(n.begin(), n.end());
    return n;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> n;
    for (int i = first; i <= last; ++i) n.push_back(i);
    return n;
  }
  std::string finalDump_;
};

TEST_F(ReplayGame, PlaysBackToTheSameEnd) {
  const std::string file = PlayALevel();
  ASSERT_FALSE(file.empty());
  std::string out, err;
  EXPECT_EQ(Play(file, out, err), 0) << err;
  EXPECT_EQ(out, finalDump_ + "\n");
  // The player's own folder is left as the game left it.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "GameData.json"));
}

TEST_F(ReplayGame, ReplayOfOtherAssetsOrVersionIsRefusedUnlessForced) {
  const std::string file = PlayALevel();
  std::string out, err;
  EXPECT_EQ(Play(file, out, err, false, 0x1234), brenvo_app::kReplayRefused);
  EXPECT_TRUE(out.empty());
  EXPECT_NE(err.find("other assets"), std::string::npos) << err;
  EXPECT_NE(err.find("--force"), std::string::npos) << err;
  // Forced, it plays (here the assets are in fact the same, so to the same end).
  EXPECT_EQ(Play(file, out, err, true, 0x1234), 0) << err;
  EXPECT_EQ(out, finalDump_ + "\n");

  ReplayFile r;
  std::string bytes, why;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_TRUE(brenvo_app::DecodeReplay(bytes, r, why)) << why;
  r.version = "0.0.1-old";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << brenvo_app::EncodeReplay(r);
  EXPECT_EQ(Play(file, out, err), brenvo_app::kReplayRefused);
  EXPECT_NE(err.find("version 0.0.1-old"), std::string::npos) << err;
}

TEST_F(ReplayGame, AnotherEndThanTheRecordedOneIsReported) {
  const std::string file = PlayALevel();
  ReplayFile r;
  std::string bytes, why, out, err;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_TRUE(brenvo_app::DecodeReplay(bytes, r, why)) << why;
  // Without the release, the shot never happens.
  std::erase_if(r.events, [](const ReplayEvent& e) {
    return e.type == ReplayEvent::Type::Input && e.input.type == IT::PointerUp;
  });
  std::ofstream(file, std::ios::binary | std::ios::trunc) << brenvo_app::EncodeReplay(r);
  EXPECT_EQ(Play(file, out, err), brenvo_app::kReplayDiverged);
  EXPECT_NE(err.find("another state"), std::string::npos) << err;
}

TEST_F(ReplayGame, DamagedOrMissingFilesAreReported) {
  const std::string file = PlayALevel();
  std::string out, err;
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  EXPECT_EQ(Play(file, out, err), brenvo_app::kReplayRefused);
  EXPECT_NE(err.find("cannot be played"), std::string::npos) << err;
  EXPECT_EQ(Play((dir_ / "nothing.replay").string(), out, err), 2);
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
  EXPECT_EQ(Play(dir_.string(), out, err), 2);
  EXPECT_NE(err.find("folder"), std::string::npos) << err;
}

TEST_F(ReplayGame, EachLevelIsKeptAndOnlyTheNewestTwentyStay) {
  std::filesystem::create_directories(dir_ / "replays");
  for (int i = 1; i <= 24; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%06d_2026-01-01T00-00-00_level-1.replay", i);
    std::ofstream(dir_ / "replays" / name) << "old";
  }
  std::ofstream(dir_ / "replays" / "notes.txt") << "the player's own";
  WritePlayedSave(2);
  StartRecording();
  // The oldest beyond twenty go at the start.
  ASSERT_EQ(host_->recorder()->kept().size(), brenvo_app::ReplayRecorder::kKept);
  EXPECT_NE(host_->recorder()->kept().front().find("000005_"), std::string::npos);
  Run(1.5);
  // Back to the menu and a new level: the first level's replay is written.
  host_->runtime().FindObjectOfType<Brenvo::Managers::GameManager>()->GameFlow->RetryLevel();
  Run(1.5);
  host_->runtime().FlushSaves();
  // Each level's file is there from its start; the oldest make room.
  EXPECT_EQ(Numbers(), Range(7, 26));
  StopRecording();
  EXPECT_EQ(Numbers(), Range(7, 26));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "replays" / "notes.txt"));
}

// A game that crashes loses at most the last seconds of its level: the level
// being played is on disk, and plays, without waiting for its end.
TEST_F(ReplayGame, ALevelBeingPlayedIsOnDiskEveryFewSeconds) {
  WritePlayedSave(2);
  StartRecording();
  Run(1.2 + 6.0);
  host_->runtime().FlushSaves();
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "replays")) files.push_back(e.path().string());
  ASSERT_EQ(files.size(), 1u);
  std::string bytes, why, out, err;
  {
    std::ifstream in(files[0], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ReplayFile r;
  ASSERT_TRUE(brenvo_app::DecodeReplay(bytes, r, why)) << why;
  EXPECT_GE(r.frameCount, r.levelStartFrame + brenvo_app::ReplayRecorder::kWriteEveryFrames);
  EXPECT_TRUE(r.finalDump.empty());
  host_.reset();  // as a crash would leave it: copied before the run ends
  std::filesystem::path copy = dir_ / "crashed.replay";
  std::ofstream(copy, std::ios::binary) << bytes;
  EXPECT_EQ(Play(copy.string(), out, err), 0) << err;
  EXPECT_NE(out.find("\"state\":\"Menu\""), std::string::npos) << out;
}

// A session as long as the largest replay stops being recorded, with one
// warning: the level's file, as it stood then, is on disk and plays; nothing
// after it (later frames, the next level, the run's end) is written.
TEST_F(ReplayGame, ARunAsLongAsTheLargestReplayStopsBeingRecorded) {
  WritePlayedSave(2);
  auto& host = StartRecording();
  Run(1.5);
  engine::Log::StartCapture();
  // About eight megabytes of pointer moves in one frame: twenty hours of
  // windowed play, squeezed.
  for (std::uint32_t i = 0; !host.recorder()->stopped() && i < 2'000'000; ++i)
    host.input().PointerMove({static_cast<float>(i % 1080), 900});
  ASSERT_TRUE(host.recorder()->stopped());
  Run(0.5);
  host.runtime().FindObjectOfType<Brenvo::Managers::GameManager>()->GameFlow->RetryLevel();
  Run(1.5);
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("the rest of it is not recorded"), 1);
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  host.runtime().FlushSaves();
  const std::string atStop = read(host.recorder()->kept().back());
  const std::string file = StopRecording();
  EXPECT_EQ(Numbers(), std::vector<int>{1}) << "a level after the stop was recorded";
  const std::string bytes = read(file);
  EXPECT_TRUE(bytes == atStop) << "written again after the stop";
  std::string why, out, err;
  EXPECT_LE(bytes.size(), brenvo_app::kMaxReplayBytes);
  EXPECT_GT(bytes.size(), brenvo_app::kMaxReplayBytes - brenvo_app::ReplayRecorder::kDumpRoom - 1024);
  ReplayFile r;
  ASSERT_TRUE(brenvo_app::DecodeReplay(bytes, r, why)) << why;
  EXPECT_TRUE(r.finalDump.empty());
  EXPECT_EQ(Play(file, out, err), 0) << err;
}

}  // namespace
