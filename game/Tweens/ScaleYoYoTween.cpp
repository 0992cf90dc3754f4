/*
 * Replaces whatever tweens the object has with one endless pulse on each enable.
 */
#include "Tweens/ScaleYoYoTween.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Brenvo::Tweens {

void ScaleYoYoTween::OnEnable() {
  engine::Tween::KillByTarget(gameObject());
  // The pulse swings between the scale it starts at and 1.2, so a leftover scale would narrow it.
  transform().SetLocalScale(glm::vec3(1.0f));
  StartTween();
}

void ScaleYoYoTween::StartTween() {
  engine::Tween::Scale(transform(), glm::vec3(1.2f), 0.6f).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Brenvo::Tweens
