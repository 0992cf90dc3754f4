#pragma once
// Self-driven move of the island, in world space: each frame the position
// moves current + (target - current) x clamp(elapsed / duration, 0, 1), so it
// speeds up towards the end and lands on the target exactly at `duration`.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace TaskSystem::Demo {

class MoveTweener : public engine::Component {
 public:
  MoveTweener();

  bool move = false;
  float elapsedTime = 0;  // seconds
  float duration = 1;     // seconds, > 0
  glm::vec3 targetPos{0.0f};
  bool destronOnComplete = false;  // destroy the object once the target is reached

  void Init(const glm::vec3& target, float time, bool destroy);

  void Update() override;
};

}  // namespace TaskSystem::Demo
