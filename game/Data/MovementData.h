#pragma once
#include <glm/glm.hpp>

namespace Brenvo::Data {

// How the shooter follows the finger.
struct MovementData {
  // Each frame closes frame time x dragSpeed of the gap to the dragged spot,
  // and the rest of that frame's movement is dropped; 60 closes all of it at
  // 60 frames per second, so the shooter follows the finger one to one
  // (a tenth of the screen width moves it one unit) and no drag is lost.
  float dragSpeed = 60.0f;
  // Local x limits: the lane's inner edges less half a small cube.
  glm::vec2 clampX{-2.3f, 2.3f};
};

}  // namespace Brenvo::Data
