#pragma once
// The truck that drives off when a level ends.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Animator;
}

class Truck : public engine::Component {
 public:
  // Its trigger "start" sets the truck's parts going; set by the builder.
  engine::Animator* animator = nullptr;
  glm::vec3 basePos{0.0f};
  void Start() override;
  // Fires the animator's "start" and drives 20 units back along its z over
  // 4 s, after 3 s.
  void StartGo();
  // Back at the start, tweens stopped, the animator idle.
  void BasePosition();
};
