/*
 * Plays a replay file in a new game host and reports whether the game ends as recorded. PlayReplay
 * reads and decodes the file, compares version and assets, writes the recorded data files into a
 * ScratchFolder and starts a GameHost there. Playback then feeds it events and frames, either as
 * fast as they run when headless or paced in a window with keys for pause, speed and single steps.
 * At the end the state is dumped to `out` and compared with the recorded dump, while messages go
 * to `err`.
 */
#include "replay_player.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <thread>

#include <unistd.h>

#include <fmt/format.h>

#include "Data/GameDataSerializer.h"
#include "Managers/GameManager.h"
#include "Util/BuildInfo.h"
#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/platform/sdl_window.h"
#include "game_host.h"
#include "replay_file.h"
#include "state_dump.h"

namespace brenvo_app {
namespace fs = std::filesystem;
namespace {

// A data folder of the playback's own, removed when it ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    // Process id and clock reading together keep the folders of several playbacks apart, in one
    // process or in many.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code ec;
    path_ = (fs::temp_directory_path(ec) / fmt::format("brenvo-replay-{}-{}", ::getpid(), stamp)).string();
    fs::create_directories(path_, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Feeds a replay's frames one at a time.
class Playback {
 public:
  // Keeps references, so the host and the replay must outlive the playback.
  Playback(GameHost& host, const ReplayFile& replay) : host_(host), r_(replay) {}
  bool done() const { return frame_ >= r_.frameCount || host_.HasQuit(); }
  std::uint32_t frame() const { return frame_; }

  // The events that came before the next frame, then the frame; its delta.
  float Step() {
    ApplyEventsOf(frame_);
    // With runs of 2 and 1 frames, the first two steps use the first delta; the third finds inRun_
    // at 2 and moves on. The loop also passes over runs of no frames.
    while (run_ < r_.frames.size() && inRun_ >= r_.frames[run_].count) {
      ++run_;
      inRun_ = 0;
    }
    // For a decoded replay the runs add up to frameCount, so the fixed frame is only a fallback.
    const float dt = run_ < r_.frames.size() ? r_.frames[run_].dt : GameHost::kFixedFrame;
    ++inRun_;
    host_.Frame(dt);
    // Comes after the frame, so the frame still sees the input edges of the events applied just
    // before it.
    host_.BeginInput();
    ++frame_;
    return dt;
  }
  // What came after the last frame (a script's closing dump).
  void Finish() { ApplyEventsOf(r_.frameCount); }

 private:
  void ApplyEventsOf(std::uint32_t frame) {
    using T = ReplayEvent::Type;
    // next_ only moves forward, so no event is applied twice, and events of one frame keep their
    // recorded order.
    for (; next_ < r_.events.size() && r_.events[next_].frame <= frame; ++next_) {
      const ReplayEvent& e = r_.events[next_];
      switch (e.type) {
        case T::Input: host_.input().Apply(e.input); break;
        case T::BeginInput: host_.input().BeginFrame(); break;
        case T::Clock: host_.JumpClock(e.seconds); break;
        case T::Focus: host_.SetFocus(e.on); break;
        case T::Purchase: host_.Purchase(e.text); break;
        case T::Quit: host_.Quit(); break;
        case T::Dump: (void)host_.Dump(); break;
      }
    }
  }

  GameHost& host_;
  const ReplayFile& r_;
  std::uint32_t frame_ = 0;
  std::size_t next_ = 0, run_ = 0;
  std::uint32_t inRun_ = 0;
};

// The first top-level member in which two dumps differ, for the message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto ja = engine::ParseJson(a, nullptr, engine::kSaveFileLimits);
  const auto jb = engine::ParseJson(b, nullptr, engine::kSaveFileLimits);
  if (!ja || !jb || !ja->is_object() || !jb->is_object()) return "the whole dump";
  // Finds members that changed or are missing in `b`; the second loop can then look just for those
  // that `b` adds. Dumps that are equal as JSON but not as text differ in formatting alone.
  for (const auto& [key, value] : ja->items())
    if (!jb->contains(key) || (*jb)[key] != value) return fmt::format("'{}'", key);
  for (const auto& [key, value] : jb->items())
    if (!ja->contains(key)) return fmt::format("'{}'", key);
  return "the formatting";
}

bool ReadReplay(const std::string& file, std::string& bytes, std::string& why) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    why = "it is a folder";
    return false;
  }
  const auto size = fs::file_size(file, ec);
  if (ec) {
    why = "there is no such file, or it cannot be read";
    return false;
  }
  // The size is tested before reading, so an oversized file is never loaded into memory.
  if (size > kMaxReplayBytes) {
    why = fmt::format("{} bytes, larger than a replay can be", size);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    why = "it cannot be read";
    return false;
  }
  return true;
}

}  // namespace

// Returns 0 when the playback matches, has no recorded dump to compare or is stopped by the user;
// kReplayRefused for a replay that does not decode or fit this game; kReplayDiverged when it ends
// differently; and 2 when the file, display, data folder or window fails.
int PlayReplay(const PlaybackOptions& options, std::ostream& out, std::ostream& err) {
  std::string bytes, why;
  if (!ReadReplay(options.file, bytes, why)) {
    err << "brenvo: cannot read replay " << options.file << ": " << why << '\n';
    return 2;
  }
  ReplayFile r;
  if (!DecodeReplay(bytes, r, why)) {
    err << "brenvo: replay " << options.file << " cannot be played: " << why << '\n';
    return kReplayRefused;
  }
  const std::string version = Brenvo::Util::BuildInfo::kVersion;
  // When both differ, only the version is reported.
  if (r.version != version || r.assetsHash != options.assetsHash) {
    const std::string what =
        r.version != version
            ? fmt::format("was recorded by version {} of the game, this is {}", r.version, version)
            : fmt::format("was recorded with other assets (hash {}, these are {})", HashText(r.assetsHash),
                          HashText(options.assetsHash));
    if (!options.force) {
      err << "brenvo: replay " << options.file << ' ' << what
          << ", so it would not play the same game; --force plays it anyway\n";
      return kReplayRefused;
    }
    err << "brenvo: replay " << options.file << ' ' << what << "; playing it anyway (--force)\n";
  }

  // Without a display the playback would run unseen: as the game itself, say so.
  if (std::string noDisplay; !options.headless && !engine::SdlWindow::DisplayAvailable(noDisplay)) {
    err << "brenvo: " << noDisplay << "; use --headless to play the replay without a window\n";
    return 2;
  }

  // Declared before the host, so it is destroyed after it and the folder exists for as long as the
  // game runs.
  ScratchFolder data;
  for (const auto& f : r.files) {
    if (!engine::WriteFileAtomic((fs::path(data.path()) / f.name).string(), f.bytes)) {
      err << "brenvo: cannot set up the replay's data folder in " << data.path() << '\n';
      return 2;
    }
  }
  HostOptions host;
  host.headless = options.headless;
  host.dataDir = data.path();
  host.seed = r.seed;
  host.scene = r.scene;
  host.width = r.width;
  host.height = r.height;
  host.windowWidth = options.windowWidth;
  host.windowHeight = options.windowHeight;
  host.clockStart = r.clockStart;
  host.debugKeys = r.debugKeys;
  std::optional<GameHost> game;
  game.emplace(host);
  if (!options.headless && !game->windowed()) {
    err << "brenvo: no window could be opened (is there a display?); try --headless\n";
    return 2;
  }
  Playback playback(*game, r);
  bool levelChecked = false;
  auto checkLevelStart = [&] {
    // The save when the level began must be the one recorded: a replay that
    // went another way is told apart early.
    if (levelChecked || playback.frame() != r.levelStartFrame || r.levelSave.empty()) return;
    levelChecked = true;
    auto* gm = Brenvo::Managers::GameManager::Instance;
    // The live save goes through CompactJson because the recorded one is compared as text, where
    // spaces would count. A difference only warns, and the playback goes on.
    if (!gm || CompactJson(Brenvo::Data::GameDataSerializer::Serialize(gm->GameData)) != r.levelSave)
      err << "brenvo: replay " << options.file << ": the save differs from the recorded one where the level began (frame "
          << r.levelStartFrame << ")\n";
  };

  bool stopped = false;
  if (options.headless) {
    while (!playback.done()) {
      playback.Step();
      checkLevelStart();
    }
  } else {
    // Paced at the recorded deltas over the speed; what came before the
    // level runs as fast as it can.
    using Clock = std::chrono::steady_clock;
    // The viewer's keys go into an Input of their own, so pausing or changing speed does not reach
    // the game's recorded input.
    engine::Input keys;
    bool paused = false;
    float speed = 1;
    auto base = Clock::now();
    double played = 0;
    // Restarts the timeline at the present moment. Without it, frames after a pause would run
    // without waiting until they had made up the lost time.
    auto repace = [&] {
      base = Clock::now();
      played = 0;
    };
    while (!playback.done()) {
      keys.BeginFrame();
      bool focused = true;
      if (!game->PumpEventsInto(keys, focused) || keys.GetKeyDown(engine::Key::Escape)) {
        stopped = true;
        break;
      }
      using engine::Key;
      if (keys.GetKeyDown(Key::Space)) {
        paused = !paused;
        err << (paused ? "replay: paused at frame " : "replay: playing from frame ") << playback.frame() << '\n';
        repace();
      }
      for (auto [key, s] : {std::pair{Key::Num1, 1.0f}, std::pair{Key::Num2, 2.0f}, std::pair{Key::Num4, 4.0f}})
        if (keys.GetKeyDown(key) && speed != s) {
          speed = s;
          err << "replay: speed " << s << "x\n";
          repace();
        }
      const bool step = paused && keys.GetKeyDown(Key::Right);
      // While paused the loop still handles events and presents the picture; the short sleep keeps
      // it from spinning.
      if (paused && !step) {
        game->Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        continue;
      }
      // Read before Step moves the counter: with a level start of 100, the step that plays frame
      // 99 still counts as catching up.
      const bool catchingUp = playback.frame() < r.levelStartFrame;
      const float dt = playback.Step();
      checkLevelStart();
      if (step) {
        game->Present();
        err << "replay: frame " << playback.frame() << '\n';
      } else if (!catchingUp) {
        // A delta of 0.02 s at speed 4 adds 0.005 s. Waiting for a point counted from `base`, not
        // for a length of time, keeps small oversleeps from adding up.
        played += static_cast<double>(dt) / speed;
        std::this_thread::sleep_until(base + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(played)));
      } else {
        // Keeps the timeline at the present, so pacing starts fresh with the level's first frame.
        repace();
      }
    }
    game->Present();
  }
  // A stopped playback prints its state but is not compared, as the recorded dump belongs to the
  // end.
  if (stopped) {
    err << "brenvo: replay stopped at frame " << playback.frame() << " of " << r.frameCount << '\n';
    out << DumpState(game->runtime(), DumpMode::Peek) << '\n' << std::flush;
    return 0;
  }
  // Closing events can change the state, so they are applied before the dump is taken.
  playback.Finish();
  const std::string dump = DumpState(game->runtime(), DumpMode::Peek);
  out << dump << '\n' << std::flush;
  // Tested before the dumps are compared, so an early quit is named as the cause rather than a
  // difference in state.
  if (playback.frame() < r.frameCount) {
    err << "brenvo: replay " << options.file << ": the game quit at frame " << playback.frame() << " of "
        << r.frameCount << ", before the recording ended\n";
    return kReplayDiverged;
  }
  if (!r.finalDump.empty() && dump != r.finalDump) {
    err << "brenvo: replay " << options.file << " ended in another state than the recorded one (first difference: "
        << FirstDifference(r.finalDump, dump) << ")\n";
    return kReplayDiverged;
  }
  return 0;
}

}  // namespace brenvo_app
