#pragma once
#include <glm/glm.hpp>

namespace Brenvo::Data {

// How the shooter follows the finger.
struct MovementData {
  // Closes 18x the gap per second: the shooter keeps up with a quick flick
  // yet glides instead of snapping.
  float dragSpeed = 18.0f;
  // Local x limits: the lane's inner edges less half a small cube.
  glm::vec2 clampX{-2.3f, 2.3f};
};

}  // namespace Brenvo::Data
