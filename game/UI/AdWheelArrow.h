#pragma once
// The arrow over the win screen's reward wheel: it swings from one side to
// the other and back for ever, and the sector it points at (x2 at the edges,
// x4 between, x8 in the middle) sets the multiplier and the colour of the
// wheel's inside.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::ui {
class Image;
}

namespace Brenvo::UI {

class AdWheelArrow : public engine::Component {
 public:
  engine::ui::Image* insideImage = nullptr;
  glm::vec4 x2Color{0.93f, 0.33f, 0.35f, 1};
  glm::vec4 x4Color{0.98f, 0.7f, 0.2f, 1};
  glm::vec4 x8Color{0.36f, 0.8f, 0.42f, 1};
  int Multiplier = 2;

  // Starts the swing: at 90 degrees at once, then to -90 over a second and
  // back, eased in and out.
  void Run();
  void Awake() override;
  void LateUpdate() override;
  // The sector for the arrow's current rotation (|z| of its quaternion).
  void Evaluate();
};

}  // namespace Brenvo::UI
