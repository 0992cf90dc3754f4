#pragma once
// Spins its object about its own axes at a constant rate.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class RotateOverTime : public engine::Component {
 public:
  RotateOverTime();

  glm::vec3 rotationAxis{0.0f, 1.0f, 0.0f};
  float rotationSpeed = 100.0f;  // degrees per second per unit of axis

  void Update() override;
};
