#pragma once
// Scales its object from `from` to `to` each time it is enabled. The run's
// id is the object's name followed by "Scale": two objects of one name
// cancel each other's runs.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

namespace Brenvo::Tweens {

class ScaleOnEnable : public engine::Component {
 public:
  float duration = 0.4f;  // seconds
  float delay = 0.0f;
  engine::Ease ease = engine::Ease::OutBack;
  glm::vec3 from{0.0f};   // local scale
  glm::vec3 to{1.0f};
  engine::Event<> OnComplete;
  engine::Transform* _thisTransform = nullptr;

  void Awake() override;
  void OnEnable() override;
  void DoScale();

 private:
  std::string id_;
};

}  // namespace Brenvo::Tweens
