#include "Gameplay/RepoolAfterDelay.h"

#include "Data/Object/OPrefabInfo.h"
#include "Interfaces/IObjectPool.h"
#include "Util/CoroutineHelper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Brenvo::Gameplay {

void RepoolAfterDelay::OnEnable() {
  // The wait belongs to this component, so deactivation stops it.
  Util::CoroutineHelper::DelayedAction(*this, [this] { Repool(); }, delay, false);
}

void RepoolAfterDelay::Repool() {
  auto* info = gameObject().GetComponent<Data::Object::OPrefabInfo>();
  // The pool it was handed when its template was built.
  Interfaces::IObjectPool* pool = info ? links_.pool : nullptr;
  if (!pool) {
    engine::Log::Warning("RepoolAfterDelay on \"{}\": the object has no pool to return to", gameObject().name());
    return;
  }
  pool->RePoolObject(info);
}

}  // namespace Brenvo::Gameplay
