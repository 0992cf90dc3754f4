/*
 * Restarts a scale run from `from` on each enable; the run finds the component again through a
 * handle before raising OnComplete, so it can end after the component is gone.
 */
#include "Tweens/ScaleOnEnable.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace Brenvo::Tweens {

void ScaleOnEnable::Awake() {
  if (!_thisTransform) _thisTransform = &transform();
  id_ = _thisTransform->gameObject().name() + "Scale";
}

void ScaleOnEnable::OnEnable() { DoScale(); }

void ScaleOnEnable::DoScale() {
  if (!_thisTransform) return;
  engine::Tween::KillById(runtime(), id_);
  engine::Handle<ScaleOnEnable> self(this);
  // Applied at once, not after the delay, so the object waits at `from` until the run starts.
  _thisTransform->SetLocalScale(from);
  engine::Tween::Scale(*_thisTransform, to, duration).SetEase(ease).SetDelay(delay).SetId(id_).OnComplete([self] {
    if (auto* me = self.Get()) me->OnComplete.Raise();
  });
}

}  // namespace Brenvo::Tweens
