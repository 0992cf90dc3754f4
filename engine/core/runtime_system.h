#pragma once
// A service the runtime drives each frame (physics, tweens, audio, UI).
// Systems are registered by the runner or a test fixture; the core knows
// nothing of what they do.

namespace engine {

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  // After the components' FixedUpdate, once per fixed step of `dt` seconds.
  virtual void FixedStep(float /*dt*/) {}
  // After Update, routines and delayed calls; before LateUpdate.
  virtual void Update(float /*scaledDelta*/, float /*unscaledDelta*/) {}
  // After LateUpdate, before destruction and scene loads are applied.
  virtual void LateUpdate() {}
  // A scene is about to be unloaded (its objects are still alive).
  virtual void SceneUnloading(int /*buildIndex*/) {}
};

}  // namespace engine
