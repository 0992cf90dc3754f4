#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Runtime& Component::runtime() const { return owner_->runtime(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->transform().NoteChange();
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    owner_->ActivateComponent(this);
  } else {
    owner_->DeactivateComponent(this, /*objectDeactivated=*/false);
  }
}

void Component::WantsUpdates(unsigned flags) {
  if (registered_) {
    // Leaving the update lists also leaves the start queue: a component not
    // started yet must still start.
    const bool startWasQueued = startQueued_;
    runtime().Unregister(this);
    updateFlags_ = flags;
    runtime().Register(this);
    if (startWasQueued) runtime().QueueStart(this);
  } else {
    updateFlags_ = flags;
  }
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
  methods_.insert_or_assign(std::move(name), std::move(method));
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    // As with any routine owner: an inactive object cannot run routines.
    Log::Warning("routine not started: {} is inactive", owner_ ? owner_->name() : std::string("(no object)"));
    return {};
  }
  return runtime().scheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { runtime().scheduler().Stop(id); }
void Component::StopAllRoutines() { runtime().scheduler().StopOwnedBy(Id()); }

void Component::Invoke(std::string_view method, float delaySeconds) { InvokeRepeating(method, delaySeconds, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    Log::Error("Invoke: {} has no method named {}", owner_->name(), method);
    return;
  }
  runtime().scheduler().Invoke(Id(), it->first, &it->second, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(std::string_view method) {
  if (method.empty()) return;
  runtime().scheduler().CancelInvoke(Id(), method);
}
void Component::CancelInvoke() { runtime().scheduler().CancelInvoke(Id(), {}); }
bool Component::IsInvoking(std::string_view method) const { return owner_->runtime().scheduler().IsInvoking(Id(), method); }

}  // namespace engine
