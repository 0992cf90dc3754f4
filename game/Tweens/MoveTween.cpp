/*
 * Plays a local move on request, once or back and forth, with Awake recording the end position and
 * the id. The parameterless DoMove passes the component's own settings to the longer overload,
 * which replaces any run with the same id.
 */
#include "Tweens/MoveTween.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Brenvo::Tweens {

void MoveTween::Awake() {
  if (!_thisTransform) _thisTransform = &transform();
  // Read before any move has displaced the object; DoMove overwrites the local position with its
  // start.
  _to = _thisTransform->localPosition();
  id_ = _thisTransform->gameObject().name() + "Move";
}

void MoveTween::DoMove() {
  if (!_thisTransform) return;
  engine::Handle<MoveTween> self(this);
  DoMove(duration, delay, ease, loop, from, _to, [self] {
    if (auto* me = self.Get()) me->OnComplete.Raise();
  });
}

void MoveTween::DoMove(float durationOfMove, float delayBeforeStart, engine::Ease easeType, bool isLoop,
                       glm::vec3 startFrom, glm::vec3 goTo, std::function<void()> onComplete) {
  engine::Transform& t = _thisTransform ? *_thisTransform : transform();
  engine::Tween::KillById(runtime(), id_);
  // Set at once, so the object already waits at the start during the delay.
  t.SetLocalPosition(startFrom);
  auto run = engine::Tween::MoveLocal(t, goTo, durationOfMove)
                 .SetLoops(isLoop ? -1 : 1, engine::LoopType::Yoyo)
                 .SetEase(easeType)
                 .SetDelay(delayBeforeStart)
                 .SetId(id_);
  // An empty function is not registered, so callers can leave the callback out.
  if (onComplete) run.OnComplete(std::move(onComplete));
}

void MoveTween::Kill() { engine::Tween::KillByTarget(gameObject()); }

}  // namespace Brenvo::Tweens
