#pragma once
// Records the run a host plays, so that every level can be played again.
//
// The host tells the recorder about each frame (its delta) and about
// everything else that reaches the game from outside (clock jumps, focus,
// purchases, quit, dumps); input comes straight from engine::Input as an
// observer. A replay always plays from the start of the run, from the data
// folder's files as they were then (Bullet repeats a game only from a freshly
// built world), so a level's replay holds the run up to the end of that level:
// the next level's start, or the end of the run. It is written into the data
// folder's `replays/` through the save service (the newest 20 are kept), every
// few seconds while the level lasts and once more, with the final dump, when
// it ends.
//
// Per frame the recorder appends a byte or two to reserved buffers; the file
// is put together in a reused buffer, so that only a level's end allocates.
//
// A run that reaches the largest replay the game plays back (kMaxReplayBytes,
// or its frames or events) stops being recorded, with a warning: the level's
// file is written as it stands then (without a final dump, so it plays to
// where it stops) and nothing after it is recorded.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "replay_file.h"

namespace engine {
class Runtime;
class WallClock;
}  // namespace engine

namespace brenvo_app {

class ReplayRecorder final : public engine::InputObserver {
 public:
  static constexpr std::size_t kKept = 20;
  // A level being played is written every this many frames (5 s at 60 per
  // second), so a crash loses at most its last seconds.
  static constexpr std::uint32_t kWriteEveryFrames = 300;

  // Reads the data folder's files as the run starts: call before the runtime
  // loads anything from the folder. `header` carries the run's settings.
  ReplayRecorder(const std::string& dataDir, ReplayFile header);
  ~ReplayRecorder() override;

  void OnInput(const engine::InputEvent& event) override;
  // The input's edges are cleared; recorded only when events came since the
  // last frame (a window in the background clears them without a frame).
  void OnBeginInput();
  void OnClockJump(double seconds);
  void OnFocus(bool focused);
  void OnPurchase(const std::string& productId);
  void OnQuit();
  void OnDump();
  // Before the frame runs with `dt`.
  void OnFrame(float dt);
  // After the frame: notices a level that began in it.
  void AfterFrame(engine::Runtime& runtime, const engine::WallClock& clock);
  // The run ends: the level being played is written. Call after the last
  // frame and before quit handlers run.
  void Finish(engine::Runtime& runtime);

  // Room kept in every file for the final dump; a dump that does not fit
  // is left out of the file (with a warning).
  static constexpr std::size_t kDumpRoom = 64 * 1024;

  // Bytes of frame deltas and events recorded so far.
  std::size_t bytesRecorded() const { return streams_.bytes(); }
  // The run reached the largest replay and is no longer recorded.
  bool stopped() const { return streams_.full(); }
  // Files of the replays folder, oldest first (tests).
  const std::vector<std::string>& kept() const { return kept_; }

 private:
  void Add(ReplayEvent::Type type, double seconds = 0, bool on = false, const std::string& text = {});
  // The level's replay so far to the save service; `final` adds the end's dump.
  void WriteLevel(engine::Runtime& runtime, bool final);
  // The streams are full: the level being recorded is written as it stands
  // and recording ends, with a warning (once).
  void Stop(engine::Runtime& runtime);

  std::string folder_;  // the replays folder
  ReplayFile header_;
  ReplayStreams streams_;
  std::vector<std::string> kept_;  // paths, oldest first
  std::uint64_t nextNumber_ = 1;
  bool recordingLevel_ = false;
  bool levelBegan_ = false;  // set by the game during a frame
  std::string levelPath_;
  std::string file_;  // the encoded file, its capacity reused
  std::uint32_t framesSinceWrite_ = 0;
  bool stopReported_ = false;
  const void* watchedGame_ = nullptr;
  engine::Subscription levelSubscription_;
};

}  // namespace brenvo_app
