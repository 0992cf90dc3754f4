#pragma once
// Moves its object in from `from` to the local position it was authored at,
// each time the object is enabled. The run's id is the object's name
// followed by "Move": a new run, here or on any object of that name,
// replaces the one before.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

namespace Brenvo::Tweens {

class MoveOnEnable : public engine::Component {
 public:
  float duration = 0.5f;  // seconds
  engine::Ease ease = engine::Ease::OutQuad;
  glm::vec3 from{0.0f};   // local position
  engine::Event<> OnComplete;
  engine::Transform* _thisTransform = nullptr;  // empty: this object (and its place is the end)

  void Awake() override;
  void OnEnable() override;
  void DoMove();

 private:
  glm::vec3 _to{0.0f};
  std::string id_;
};

}  // namespace Brenvo::Tweens
