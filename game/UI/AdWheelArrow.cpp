#include "UI/AdWheelArrow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Brenvo::UI {

namespace {
// |z| of the rotation's quaternion: sin of half the angle from the middle.
constexpr float kX2Beyond = 0.56f;       // about 68.1 degrees
constexpr float kX4Beyond = 0.196597f;   // about 22.7 degrees
}  // namespace

void AdWheelArrow::Run() {
  engine::Tween::KillByTarget(gameObject());
  transform().SetLocalEulerAngles({0, 0, 90});
  engine::Tween::RotateLocal(transform(), {0, 0, -90}, 1.0f)
      .SetTarget(&gameObject())
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad);
  Evaluate();
}

void AdWheelArrow::Awake() { WantsUpdates(engine::kLateUpdate); }

// After the tweens have turned the arrow this frame.
void AdWheelArrow::LateUpdate() { Evaluate(); }

void AdWheelArrow::Evaluate() {
  const float a = std::fabs(transform().localRotation().z);
  glm::vec4 color;
  if (a > kX2Beyond) {
    color = x2Color;
    Multiplier = 2;
  } else if (a > kX4Beyond) {
    color = x4Color;
    Multiplier = 4;
  } else {
    color = x8Color;
    Multiplier = 8;
  }
  if (insideImage) insideImage->SetColor(color);
}

}  // namespace Brenvo::UI
