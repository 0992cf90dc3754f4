/*
 * Adds a random worth to the base resource and a tilt on enabling.
 */
#include "TaskSystem/Demo/GoldResource.h"

#include "TaskSystem/Demo/DemoEvents.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {

void GoldResource::InvokeWithAmount() {
  // Range leaves out its integer upper end, so 1 and 4 become Range(1, 5), which draws 1 to 4.
  amount = runtime().random().Range(goldMin, goldMax + 1);
  for (int i = 0; i < amount; ++i) DemoEvents::OnCurrencyCollected.Raise(resourceType);
}

void GoldResource::OnEnable() {
  ResourceBase::OnEnable();
  if (engine::Transform* first = transform().GetChild(0))
    first->SetRotation(engine::Transform::EulerToQuat({-45.0f, 0.0f, 0.0f}));
}

}  // namespace TaskSystem::Demo
