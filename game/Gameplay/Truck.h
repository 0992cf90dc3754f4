#pragma once
// The truck that drives off when a level ends.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class Truck : public engine::Component {
 public:
  glm::vec3 basePos{0.0f};
  void Start() override;
  // Drives 20 units back along its z over 4 s, after 3 s.
  void StartGo();
  // Back at the start, tweens stopped.
  void BasePosition();
};
