#pragma once
// Shows the virtual joystick while the character is steered: a ring where the
// press began and a knob pushed towards the drag. The control's full input
// comes at a 20-pixel drag, too short to see, so the knob's travel shows the
// input strength (0..1) over the ring's radius rather than the finger's
// distance. Sits on a screen-space canvas; hidden while nothing steers.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace TaskSystem::Demo {

class JoystickView : public engine::Component {
 public:
  JoystickView();

  engine::GameObject* ring = nullptr;  // its RectTransform is anchored at the canvas's bottom left
  engine::GameObject* knob = nullptr;  // a child of ring, at its centre
  float travel = 70;                   // canvas units the knob moves at full input

  // A screen-space canvas with the ring and knob, drawn over the scene but
  // under the screen's buttons (`sortOrder`).
  static JoystickView* Build(engine::Runtime& runtime, engine::GameObject* parent, int sortOrder);

  void LateUpdate() override;
};

}  // namespace TaskSystem::Demo
