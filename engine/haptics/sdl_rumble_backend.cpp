// Haptic presets as game-controller rumble. The first controller that SDL
// reports is opened on demand; without one nothing is felt.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/haptics/haptics.h"

namespace engine {
namespace {

struct Rumble {
  Uint16 low, high;  // motor strengths, 0..65535
  Uint32 ms;
};

Rumble RumbleFor(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::HeavyImpact: return {0xC000, 0x8000, 60};
    case HapticPreset::Success: return {0x4000, 0xA000, 180};
    case HapticPreset::Failure: return {0xFFFF, 0x3000, 350};
    case HapticPreset::Vibrate: return {0x8000, 0x8000, 400};
  }
  return {0x8000, 0x8000, 400};
}

class SdlRumbleBackend final : public HapticsBackend {
 public:
  SdlRumbleBackend() {
    // SDL counts subsystem starts, so the flag lets the destructor undo this one start and no
    // more.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) Log::Warning("haptics: game controllers unavailable: {}", SDL_GetError());
  }
  ~SdlRumbleBackend() override {
    if (controller_) SDL_GameControllerClose(controller_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Play(HapticPreset preset) override {
    // Controller() is what fills controller_, so it has to run before the rumble call below.
    if (!subsystem_ || !Controller()) return;
    const Rumble r = RumbleFor(preset);
    // SDL stops the motors by itself after r.ms, and a new call replaces a rumble still running.
    SDL_GameControllerRumble(controller_, r.low, r.high, r.ms);
  }

 private:
  SDL_GameController* Controller() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    // The known controller is no longer attached: its handle is given up so that the search below
    // can open another, or the same one plugged in again.
    if (controller_) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      // Joysticks that SDL has no controller mapping for are passed over.
      if (!SDL_IsGameController(i)) continue;
      controller_ = SDL_GameControllerOpen(i);
      // A failed open leaves null here, and the loop tries the next device.
      if (controller_) break;
    }
    return controller_;
  }

  bool subsystem_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace

std::unique_ptr<HapticsBackend> CreateSdlRumbleBackend() { return std::make_unique<SdlRumbleBackend>(); }

}  // namespace engine
