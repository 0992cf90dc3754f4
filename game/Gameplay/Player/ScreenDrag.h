#pragma once
// Sideways drag input on its own: each frame, the pointer movement since the
// previous frame, scaled and pointing against the finger. No shooting and no
// tutorial steps (the shooter's own input is PlayerMovement).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Brenvo::Gameplay::Player {

class ScreenDrag : public engine::Component {
 public:
  glm::vec3 _mouseDownPosition{0.0f};
  glm::vec3 _currentMousePosition{0.0f};
  static constexpr float DragFactor = 20.0f;

  glm::vec3 GetInput();
};

}  // namespace Brenvo::Gameplay::Player
