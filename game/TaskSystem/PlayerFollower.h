#pragma once
// The island's follow camera: keeps the offset it had from its target at its
// start, and covers `smoothness` of the remaining way each frame, after
// every per-frame update (so the catch-up is per frame, not per second).
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class PlayerFollower : public engine::Component {
 public:
  PlayerFollower();

  engine::Handle<engine::GameObject> targetTransform;  // what to follow; empty: stay
  glm::vec3 offset{0.0f};                              // own position - target's, taken at start
  float smoothness = 0.125f;                           // fraction per frame, clamped to 0..1

  void Start() override;
  void LateUpdate() override;
};
