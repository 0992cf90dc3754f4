#include "replay_recorder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "Data/GameDataSerializer.h"
#include "Managers/GameManager.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "state_dump.h"

namespace brenvo_app {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kMaxSnapshotBytes = 1u << 20;

// Files of the data folder the game reads: not its lock, not the temporary
// files of a write, not the copies of unreadable files it kept aside.
bool GameReads(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  if (name.ends_with(".tmp")) return false;
  return name.find(".unreadable-") == std::string::npos && name.find(".damaged-") == std::string::npos;
}

// "000042_..." -> 42; 0 for anything that is not one of ours.
std::uint64_t ReplayNumber(const std::string& name) {
  if (name.size() < 8 || name[6] != '_' || !name.ends_with(".replay")) return 0;
  std::uint64_t n = 0;
  for (int i = 0; i < 6; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + static_cast<std::uint64_t>(name[i] - '0');
  }
  return n;
}

}  // namespace

ReplayRecorder::ReplayRecorder(const std::string& dataDir, ReplayFile header) : header_(std::move(header)) {
  file_.reserve(64 * 1024);
  std::error_code ec;
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(dataDir, ec))
    if (e.is_regular_file(ec) && GameReads(e.path().filename().string())) names.push_back(e.path());
  std::sort(names.begin(), names.end());
  for (const auto& p : names) {
    if (fs::file_size(p, ec) > kMaxSnapshotBytes || ec) continue;  // the game reads none that large
    if (auto bytes = engine::ReadTextFile(p.string())) header_.files.push_back({p.filename().string(), std::move(*bytes)});
  }

  folder_ = (fs::path(dataDir) / "replays").string();
  engine::EnsureDirectory(folder_);
  std::vector<std::pair<std::uint64_t, std::string>> found;
  for (const auto& e : fs::directory_iterator(folder_, ec))
    if (const std::uint64_t n = e.is_regular_file(ec) ? ReplayNumber(e.path().filename().string()) : 0; n > 0)
      found.emplace_back(n, e.path().string());
  std::sort(found.begin(), found.end());
  if (!found.empty()) nextNumber_ = found.back().first + 1;
  // Older ones beyond what is kept go now, at the start, off any frame.
  while (found.size() > kKept) {
    fs::remove(found.front().second, ec);
    found.erase(found.begin());
  }
  for (auto& f : found) kept_.push_back(std::move(f.second));
  streams_.SetByteBudget(ReplayStreamBudget(header_, kDumpRoom));
}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::Add(ReplayEvent::Type type, double seconds, bool on, const std::string& text) {
  ReplayEvent e;
  e.frame = streams_.frameCount();
  e.type = type;
  e.seconds = seconds;
  e.on = on;
  e.text = text;
  streams_.Event(e);
}

void ReplayRecorder::OnInput(const engine::InputEvent& event) {
  ReplayEvent e;
  e.frame = streams_.frameCount();
  e.type = ReplayEvent::Type::Input;
  e.input = event;
  streams_.Event(e);
}

void ReplayRecorder::OnBeginInput() {
  if (streams_.eventsThisFrame()) Add(ReplayEvent::Type::BeginInput);
}
void ReplayRecorder::OnClockJump(double seconds) { Add(ReplayEvent::Type::Clock, seconds); }
void ReplayRecorder::OnFocus(bool focused) { Add(ReplayEvent::Type::Focus, 0, focused); }
void ReplayRecorder::OnPurchase(const std::string& productId) { Add(ReplayEvent::Type::Purchase, 0, false, productId); }
void ReplayRecorder::OnQuit() { Add(ReplayEvent::Type::Quit); }
void ReplayRecorder::OnDump() { Add(ReplayEvent::Type::Dump); }
void ReplayRecorder::OnFrame(float dt) { streams_.Frame(dt); }

void ReplayRecorder::AfterFrame(engine::Runtime& runtime, const engine::WallClock& clock) {
  using Brenvo::Managers::GameManager;
  GameManager* gm = GameManager::Instance;
  if (gm != watchedGame_) {
    // The game scene was built (or built again): its levels start from now on.
    watchedGame_ = gm;
    levelSubscription_ = gm ? gm->OnGameElementsInitialized.Subscribe([this] { levelBegan_ = true; })
                            : engine::Subscription();
  }
  if (streams_.full()) {
    levelBegan_ = false;
    Stop(runtime);
    return;
  }
  if (recordingLevel_ && !levelBegan_ && ++framesSinceWrite_ >= kWriteEveryFrames) WriteLevel(runtime, false);
  if (!levelBegan_ || !gm) return;
  levelBegan_ = false;
  if (recordingLevel_) WriteLevel(runtime, true);
  recordingLevel_ = false;
  header_.levelStartFrame = streams_.frameCount();
  // The level number the player sees (the save's), for the file's name.
  header_.level = gm->Progress() ? gm->Progress()->currentLevel : 0;
  header_.levelSave = CompactJson(Brenvo::Data::GameDataSerializer::Serialize(gm->GameData));
  header_.levelPrefs = CompactJson(runtime.prefs().Serialize());
  // The file now carries this level's save and preferences.
  streams_.SetByteBudget(ReplayStreamBudget(header_, kDumpRoom));
  if (streams_.full()) {
    Stop(runtime);
    return;
  }
  recordingLevel_ = true;
  // Sortable, and free of ':' so that every file system takes it.
  std::string when = engine::WallClock::FormatIso8601(static_cast<std::int64_t>(std::floor(clock.Now(runtime.time().unscaledTime))));
  std::replace(when.begin(), when.end(), ':', '-');
  levelPath_ = (fs::path(folder_) / fmt::format("{:06}_{}_level-{}.replay", nextNumber_++, when, header_.level)).string();
  // Room for a long level, so that writing it again as it grows allocates nothing.
  runtime.saves().Reserve(levelPath_, 64 * 1024);
  kept_.push_back(levelPath_);
  while (kept_.size() > kKept) {
    runtime.saves().Remove(kept_.front());
    kept_.erase(kept_.begin());
  }
  WriteLevel(runtime, false);
}

void ReplayRecorder::Stop(engine::Runtime& runtime) {
  // The run is as long as a replay can be: what was recorded is kept as it
  // stands, and nothing more is recorded, later levels included.
  if (stopReported_) return;
  stopReported_ = true;
  engine::Log::Warning("replay: the run reached the largest replay the game plays back ({} MB); the rest of it is not recorded{}",
                       kMaxReplayBytes >> 20, recordingLevel_ ? fmt::format(" ({} ends here)", levelPath_) : "");
  if (recordingLevel_) WriteLevel(runtime, false);
  recordingLevel_ = false;
}

void ReplayRecorder::WriteLevel(engine::Runtime& runtime, bool final) {
  framesSinceWrite_ = 0;
  if (final) header_.finalDump = DumpState(runtime, DumpMode::Peek);
  else header_.finalDump.clear();  // played to where it stops, compared with nothing
  EncodeReplayInto(file_, header_, streams_);
  if (file_.size() > kMaxReplayBytes) {
    // A dump larger than the room kept for it: the replay plays to its end
    // without comparing it.
    engine::Log::Warning("replay: the final dump of {} ({} bytes) is left out: the file would be larger than a replay can be",
                         levelPath_, header_.finalDump.size());
    header_.finalDump.clear();
    EncodeReplayInto(file_, header_, streams_);
  }
  runtime.saves().Request(levelPath_, file_);
}

void ReplayRecorder::Finish(engine::Runtime& runtime) {
  if (recordingLevel_) WriteLevel(runtime, true);
  recordingLevel_ = false;
}

}  // namespace brenvo_app
