#pragma once
// Pulses its object's scale between 1 and 1.2 (0.6 s each way) for as long
// as it is enabled; each enable starts again from 1.
#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace Brenvo::Tweens {

class ScaleYoYoTween : public engine::Component {
 public:
  engine::Ease ease = engine::Ease::InOutSine;

  void OnEnable() override;
  void StartTween();
};

}  // namespace Brenvo::Tweens
