/*
 * Restarts a local move from `from` to `_to` on every enable, using an id that Awake builds from
 * the moved object's name.
 */
#include "Tweens/MoveOnEnable.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Brenvo::Tweens {

void MoveOnEnable::Awake() {
  if (!_thisTransform) {
    _thisTransform = &transform();
    _to = transform().localPosition();
  }
  id_ = _thisTransform->gameObject().name() + "Move";
}

void MoveOnEnable::OnEnable() { DoMove(); }

void MoveOnEnable::DoMove() {
  if (!_thisTransform) return;
  // The earlier run is stopped before the position is reset, so it can't go on writing to the same
  // transform.
  engine::Tween::KillById(runtime(), id_);
  engine::Handle<MoveOnEnable> self(this);
  _thisTransform->SetLocalPosition(from);
  // The callback holds a handle instead of `this`, so a component destroyed during the move is not
  // touched.
  engine::Tween::MoveLocal(*_thisTransform, _to, duration).SetEase(ease).SetId(id_).OnComplete([self] {
    if (auto* me = self.Get()) me->OnComplete.Raise();
  });
}

}  // namespace Brenvo::Tweens
