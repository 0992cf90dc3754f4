/*
 * Runs one scale tween at a time per id, with the short DoScale passing the component's fields to
 * the long one, which does the work. ScaleOnEnable forms its id the same way, so on objects of one
 * name the two components replace each other's runs.
 */
#include "Tweens/ScaleTween.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Brenvo::Tweens {

void ScaleTween::Awake() {
  if (!_thisTransform) _thisTransform = &transform();
  id_ = _thisTransform->gameObject().name() + "Scale";
}

void ScaleTween::DoScale() {
  if (!_thisTransform) return;
  engine::Handle<ScaleTween> self(this);
  DoScale(duration, delay, ease, loop, punch, from, to,
          [self] {
            if (auto* me = self.Get()) me->OnComplete.Raise();
          },
          vibrato, elasticity);
}

void ScaleTween::DoScale(float durationOfScale, float delayBeforeStart, engine::Ease easeType, bool isLoop, bool isPunch,
                         glm::vec3 startFrom, glm::vec3 scaleTo, std::function<void()> onComplete, int vibrate,
                         float elastic) {
  engine::Transform& t = _thisTransform ? *_thisTransform : transform();
  // The old run goes before the scale is set, or it could write its own scale over startFrom.
  engine::Tween::KillById(runtime(), id_);
  t.SetLocalScale(startFrom);
  // vibrate and elastic count only for a punch, and a plain scale ignores them.
  auto run = isPunch ? engine::Tween::PunchScale(t, scaleTo, durationOfScale, vibrate, elastic)
                     : engine::Tween::Scale(t, scaleTo, durationOfScale);
  run.SetLoops(isLoop ? -1 : 1, engine::LoopType::Yoyo).SetEase(easeType).SetDelay(delayBeforeStart).SetId(id_);
  if (onComplete) run.OnComplete(std::move(onComplete));
}

}  // namespace Brenvo::Tweens
