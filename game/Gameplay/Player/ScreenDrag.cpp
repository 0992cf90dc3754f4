/*
 * Measures a drag by moving the reference point up to the pointer on each held frame, so a resting
 * finger gives zero.
 */
#include "Gameplay/Player/ScreenDrag.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace Brenvo::Gameplay::Player {

glm::vec3 ScreenDrag::GetInput() {
  auto* input = runtime().Service<engine::Input>();
  if (!input) return {0, 0, 0};
  const engine::Pointer& p = input->pointer();
  const glm::vec3 position(p.position, 0.0f);
  if (p.pressed) {
    _mouseDownPosition = _currentMousePosition = position;
    return {0, 0, 0};
  }
  if (p.held) {
    _currentMousePosition = position;
    // Moving right from x 100 to 103 gives (100 - 103) * 20 = -60.
    const glm::vec3 result = (_mouseDownPosition - _currentMousePosition) * DragFactor;
    _mouseDownPosition = _currentMousePosition;
    return result;
  }
  return {0, 0, 0};
}

}  // namespace Brenvo::Gameplay::Player
