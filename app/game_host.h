#pragma once
// Owns one running game: the runtime, its engine services and the scenes.
// The same host runs windowed (real window, GL, audio device) and headless
// (no window, no GL, no audio device, fixed frame time); tests use it headless.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "frame_marks.h"

namespace engine {
class DiskCache;
class RenderWorld;
class RenderBackend;
class PhysicsWorld;
class TweenSystem;
class AudioSystem;
class Haptics;
class LocalStore;
class UrlOpener;
class SdlWindow;
class SdlEventPump;
namespace ui {
class UiSystem;
class SpriteAtlas;
}
}  // namespace engine

namespace brenvo_app {

class ReplayRecorder;

struct HostOptions {
  bool headless = true;
  std::string dataDir;              // empty: nothing is persisted
  std::string cacheDir;             // generated sprites and clips kept between runs; empty: none
  std::uint64_t seed = 1;
  int scene = 0;                    // build index to start in (0 the hub)
  int width = 1080, height = 1920;  // logical screen
  int windowWidth = 540, windowHeight = 960;
  std::optional<std::int64_t> clockStart;  // unix seconds; system clock when empty
  bool debugKeys = false;
  bool islandScene = true;  // false: a game without the idle island (tests of the way it was before)
  // Records the run into the data folder's replays/ (the executable's runs;
  // a replay's own playback does not).
  bool recordReplays = false;
  std::uint64_t assetsHash = 0;  // of the assets loaded, kept in replays
};

class GameHost {
 public:
  explicit GameHost(HostOptions options);
  ~GameHost();

  engine::Runtime& runtime() { return *runtime_; }
  engine::Input& input() { return input_; }
  engine::WallClock& clock() { return clock_; }
  engine::LocalStore& store() { return *store_; }
  engine::ui::UiSystem& ui() { return *ui_; }
  const HostOptions& options() const { return options_; }
  bool windowed() const { return window_ != nullptr; }
  // The display's refresh rate (60 where unknown or headless).
  int refreshRate() const;

  // One frame: the input fed since the last frame is seen by this frame;
  // windowed hosts draw it.
  void Frame(float dt);
  // Called before feeding input for the next frame.
  void BeginInput();
  bool HasQuit() const { return runtime_->HasQuit(); }

  // What reaches the game from outside besides input goes through these, so
  // that a recorded run holds it too.
  void JumpClock(double seconds);
  // Losing the focus puts every save on disk first (a system may end an app
  // in the background without telling it); the game hears either.
  void SetFocus(bool focused);
  void Purchase(const std::string& productId);
  void Quit();
  // The state dump a script's `dump` prints.
  std::string Dump();
  // The run is over (after its last frame, before quit handlers): a level
  // being recorded is written.
  void EndRecording();
  ReplayRecorder* recorder() { return recorder_.get(); }

  // Windowed only: reads window events into input; false when the window
  // asked to close. `focused` tells whether the game should run.
  bool PumpEvents(bool& focused);
  // The same, into another input than the game's (a replay's playback keys).
  bool PumpEventsInto(engine::Input& input, bool& focused);
  // Windowed only: queues a real window event for the next PumpEvents
  // (names as SdlEventPump::Push takes them) at a point in window points, or
  // in logical pixels when `logical`.
  bool PushWindowEvent(const std::string& event, glm::vec2 point, bool logical, std::string& why);
  // Windowed only: shows the last drawn frame now (Frame shows it when the
  // next one starts), for a window that stops drawing (a paused replay).
  void Present();
  // Windowed only: writes the last drawn frame as a PNG.
  bool Screenshot(const std::string& path, std::string& why);

  static constexpr float kFixedFrame = 1.0f / 60.0f;

 private:
  void Draw();
  // Swaps the drawn frame onto the screen.
  void Show();

  HostOptions options_;
  engine::Input input_;
  engine::WallClock clock_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::SdlEventPump> pump_;
  std::unique_ptr<engine::RenderBackend> backend_;
  std::unique_ptr<engine::RenderWorld> renderWorld_;
  std::unique_ptr<engine::PhysicsWorld> physics_;
  std::unique_ptr<engine::TweenSystem> tweens_;
  std::unique_ptr<engine::AudioSystem> audio_;
  std::unique_ptr<engine::Haptics> haptics_;
  std::unique_ptr<engine::LocalStore> store_;
  std::unique_ptr<engine::UrlOpener> urls_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
  std::unique_ptr<engine::ui::SpriteAtlas> sprites_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::shared_ptr<const engine::DiskCache> cache_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool drewFrame_ = false;  // drawn and not yet shown
  FrameMarks marks_;
};

}  // namespace brenvo_app
