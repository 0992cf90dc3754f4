#include "TaskSystem/Demo/ResourceBase.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "Managers/PoolManager.h"
#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/Inventory.h"
#include "TaskSystem/RewardManager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {

void ResourceBase::Awake() {
  lootCall_ = DemoEvents::OnLootCall.Subscribe([this] {
    if (isActiveAndEnabled()) JoinInstant();
  });
}

void ResourceBase::OnEnable() {
  // A fresh throw: a pooled copy forgets its last one.
  alreadyCalled = canLoot = lerpOn = closeSmooth = false;
  elapsedTime = 0;
  waiting_ = finished_ = false;
}

void ResourceBase::OnDisable() { waiting_ = false; }

void ResourceBase::Join() {
  canLoot = true;
  waitLeft_ = lootWait;
  waiting_ = true;
}

void ResourceBase::JoinInstant() {
  // One answer per throw: a second call would announce it again and, during
  // its shrink, send it back into flight to be credited twice.
  if (!canLoot || alreadyCalled) return;
  alreadyCalled = true;
  waiting_ = false;
  InvokeWithAmount();
  // Island resources carry no physics body or collider (the hop is a
  // tween), so there is nothing to take off before the flight.
  lerpOn = true;
}

void ResourceBase::InvokeWithAmount() { DemoEvents::OnCurrencyCollected.Raise(resourceType); }

void ResourceBase::AddInventory() {
  if (RewardManager* registry = RewardManager::Instance) registry->Add(resourceType, amount);
}

void ResourceBase::Update() {
  const float dt = runtime().time().deltaTime;
  if (waiting_) {
    waitLeft_ -= dt;
    if (waitLeft_ <= 0) {
      waiting_ = false;
      if (!alreadyCalled) DemoEvents::OnLootCall.Raise();
    }
  }
  if (lerpOn && canLoot && Inventory::Instance) {
    const glm::vec3 target = Inventory::Instance->transform().position();
    const glm::vec3 here = transform().position();
    const float d = glm::distance(here, target);
    transform().SetPosition(here + (target - here) * flightFraction);
    if (d <= creditDistance) {
      lerpOn = false;
      closeSmooth = true;
      restScale_ = transform().localScale();
      AddInventory();
      DemoEvents::OnResourcesCollected.Raise();
    }
  }
  if (closeSmooth && !finished_) {
    elapsedTime += dt;
    if (elapsedTime >= duration) finished_ = true;
    const glm::vec3 current = transform().localScale();
    transform().SetLocalScale(current + (glm::vec3(0.0f) - current) * std::clamp(elapsedTime / duration, 0.0f, 1.0f));
  }
}

void ResourceBase::LateUpdate() {
  if (!finished_) return;
  finished_ = false;
  closeSmooth = false;
  transform().SetLocalScale(restScale_);
  Brenvo::Managers::PoolManager::RePoolOrDestroy(pool.Get(), gameObject());
}

}  // namespace TaskSystem::Demo
