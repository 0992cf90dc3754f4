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

namespace brenvo_app {

struct HostOptions {
  bool headless = true;
  std::string dataDir;              // empty: nothing is persisted
  std::uint64_t seed = 1;
  int scene = 1;                    // build index to start in
  int width = 1080, height = 1920;  // logical screen
  std::optional<std::int64_t> clockStart;  // unix seconds; system clock when empty
  bool debugKeys = false;
};

class GameHost {
 public:
  explicit GameHost(HostOptions options);
  ~GameHost();

  engine::Runtime& runtime() { return *runtime_; }
  engine::Input& input() { return input_; }
  engine::WallClock& clock() { return clock_; }
  const HostOptions& options() const { return options_; }

  // One frame: the input fed since the last frame is seen by this frame.
  void Frame(float dt);
  // Called before feeding input for the next frame.
  void BeginInput() { input_.BeginFrame(); }
  bool HasQuit() const { return runtime_->HasQuit(); }

  static constexpr float kFixedFrame = 1.0f / 60.0f;

 private:
  HostOptions options_;
  engine::Input input_;
  engine::WallClock clock_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace brenvo_app
