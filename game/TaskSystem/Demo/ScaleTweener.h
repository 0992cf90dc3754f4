#pragma once
// Self-driven scale step of the island: each frame the local scale moves
// current + (target - current) x clamp(elapsed / duration, 0, 1), so it
// speeds up towards the end and lands on the target exactly at `duration`.
// The step runs only while `move` is set: a finished tweener left on an
// object does not hold its scale against later changes.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace TaskSystem::Demo {

class ScaleTweener : public engine::Component {
 public:
  ScaleTweener();

  bool move = false;
  float elapsedTime = 0;  // seconds; starts negative while a delay runs
  float duration = 1;     // seconds, > 0
  glm::vec3 targetScale{1.0f};
  bool destronOnComplete = false;  // destroy the object once the target is reached

  // Starts a run towards `target` over `time` seconds after `delay` seconds.
  void Init(const glm::vec3& target, float time, bool destroy, float delay = 0);

  void Update() override;
};

}  // namespace TaskSystem::Demo
