#pragma once
// Moves its object from `from` to the local position it was authored at
// when told to: from the values below or from arguments. The run's id is
// the object's name followed by "Move" (runs of that id replace each other).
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

class MoveTween : public engine::Component {
 public:
  float duration = 0.5f;  // seconds
  float delay = 0.0f;     // seconds before the move starts
  engine::Ease ease = engine::Ease::OutQuad;
  bool loop = false;      // endless ping-pong
  glm::vec3 from{0.0f};   // local position
  engine::Event<> OnComplete;
  engine::Transform* _thisTransform = nullptr;

  void Awake() override;
  void DoMove();
  void DoMove(float durationOfMove, float delayBeforeStart, engine::Ease easeType, bool isLoop, glm::vec3 startFrom,
              glm::vec3 goTo, std::function<void()> onComplete);
  // Cancels every tween on this object, without completing it.
  void Kill();
  const glm::vec3& restingPosition() const { return _to; }

 private:
  glm::vec3 _to{0.0f};
  std::string id_;
};

}  // namespace Brenvo::Tweens
