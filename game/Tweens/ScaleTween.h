#pragma once
// Scales its object when told to: plainly from `from` to `to`, or as a
// punch by `to` that springs back to where it started; once or endlessly
// (yoyo). The run's id is the object's name followed by "Scale".
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

namespace Brenvo::Tweens {

class ScaleTween : public engine::Component {
 public:
  float duration = 0.4f;  // seconds
  float delay = 0.0f;
  bool punch = false;
  bool loop = false;
  engine::Ease ease = engine::Ease::OutQuad;
  glm::vec3 from{1.0f};  // local scale
  glm::vec3 to{1.0f};    // the end scale, or with punch the punch's strength
  engine::Transform* _thisTransform = nullptr;
  int vibrato = 10;
  float elasticity = 1.0f;
  engine::Event<> OnComplete;

  void Awake() override;
  void DoScale();
  void DoScale(float durationOfScale, float delayBeforeStart, engine::Ease easeType, bool isLoop, bool isPunch,
               glm::vec3 startFrom, glm::vec3 scaleTo, std::function<void()> onComplete, int vibrate, float elastic);

 private:
  std::string id_;
};

}  // namespace Brenvo::Tweens
