#include "TaskSystem/Demo/Collector.h"

#include <algorithm>

#include "TaskSystem/Demo/CollectibleBase.h"
#include "TaskSystem/Demo/ItemExtension.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

namespace TaskSystem::Demo {

namespace {
// One per thread: games side by side on threads each have their own island.
thread_local Collector* gInstance = nullptr;

CollectibleBase* CollectibleOf(const engine::Collision& collision) {
  engine::GameObject* other = collision.other.Get();
  return other ? other->GetComponent<CollectibleBase>() : nullptr;
}

// Whether a collectible can be worked now: whole, shown, its collider on.
bool Workable(const CollectibleBase* c) {
  return c && c->isActiveAndEnabled() && c->life > 0 && c->myCollider && c->myCollider->isActiveAndEnabled();
}
}  // namespace

Collector::Collector() {
  WantsUpdates(engine::kFixedUpdate);
  inside_.reserve(8);
}

Collector::~Collector() {
  if (gInstance == this) gInstance = nullptr;
}

Collector* Collector::Instance() { return gInstance; }

void Collector::Awake() { gInstance = this; }

CollectibleBase* Collector::working() const { return working_.Get(); }

void Collector::AxeMovement() {
  ItemExtension::SetAsActive(*this, axe, "AxeMovement", _axeLayer);
  if (animator) animator->SetLayerWeight(_axeLayer, 0.6f);
}

void Collector::StopAxe() {
  ItemExtension::Deactivate(*this, axe);
  if (animator) animator->SetLayerWeight(_axeLayer, 0.0f);
}

void Collector::PickAxeMovement() {
  ItemExtension::SetAsActive(*this, pickaxe, "Pickaxe", _pickaxeLayer);
  if (animator) animator->SetLayerWeight(_pickaxeLayer, 0.6f);
}

void Collector::StopPickAxe() {
  ItemExtension::Deactivate(*this, pickaxe);
  if (animator) animator->SetLayerWeight(_pickaxeLayer, 0.0f);
}

void Collector::Work(CollectibleBase& collectible) {
  onHitting = true;
  working_ = &collectible;
  collectible.Collector = this;
  collectible.TriggerTool();
}

void Collector::Forget(CollectibleBase* collectible) {
  std::erase_if(inside_, [collectible](const engine::Handle<CollectibleBase>& h) {
    CollectibleBase* c = h.Get();
    return !c || c == collectible;
  });
}

void Collector::TakeNext() {
  for (std::size_t i = 0; i < inside_.size(); ++i) {
    CollectibleBase* c = inside_[i].Get();
    if (Workable(c)) {
      Work(*c);
      return;
    }
  }
}

bool Collector::IsInside(const CollectibleBase& collectible) const {
  for (const auto& h : inside_)
    if (h.Get() == &collectible) return true;
  return false;
}

void Collector::Entered(CollectibleBase& collectible) {
  if (IsInside(collectible)) return;
  inside_.push_back(&collectible);
  if (!onHitting) Work(collectible);
}

void Collector::Left(CollectibleBase& collectible) {
  if (!IsInside(collectible)) return;
  Forget(&collectible);
  // Only leaving the one being worked puts the tool away: brushing past a
  // neighbour must not leave the worked one's swing running with nobody there.
  if (!onHitting || &collectible != working_.Get()) return;
  onHitting = false;
  working_.Reset();
  collectible.Collector = this;
  collectible.HideTool();
  TakeNext();
}

void Collector::OnTriggerEnter(const engine::Collision& collision) {
  if (CollectibleBase* c = CollectibleOf(collision)) Entered(*c);
}

void Collector::OnTriggerExit(const engine::Collision& collision) {
  if (CollectibleBase* c = CollectibleOf(collision)) Left(*c);
}

void Collector::FixedUpdate() {
  const glm::vec3 centre = transform().TransformPoint(reachCenter);
  const glm::vec3 half = reachSize * transform().lossyScale() * 0.5f;
  // Index loop over the live list: entering may start a routine, never
  // enable or disable a collectible.
  const std::vector<CollectibleBase*>& all = CollectibleBase::Enabled(runtime());
  for (std::size_t i = 0; i < all.size(); ++i) {
    CollectibleBase* c = all[i];
    bool now = false;
    if (c->myCollider && c->myCollider->isActiveAndEnabled()) {
      // The collider's point nearest the reach's centre lies in the reach.
      const glm::vec3 d = glm::abs(engine::ClosestPoint(*c->myCollider, centre) - centre);
      now = d.x <= half.x && d.y <= half.y && d.z <= half.z;
    }
    if (now != IsInside(*c)) {
      if (now) Entered(*c);
      else Left(*c);
    }
  }
  // Those that went away meanwhile (disabled, destroyed) are no longer inside.
  std::erase_if(inside_, [](const engine::Handle<CollectibleBase>& h) {
    const CollectibleBase* c = h.Get();
    return !c || !c->isActiveAndEnabled();
  });
}

void Collector::Released(CollectibleBase& collectible) {
  if (working_.Get() == &collectible) working_.Reset();
  onHitting = false;
  Forget(&collectible);
  TakeNext();
}

void Collector::OnDisable() {
  // Contacts of a disabled volume end silently; start afresh when it is back.
  inside_.clear();
  if (CollectibleBase* c = working_.Get()) c->HideTool();
  working_.Reset();
  onHitting = false;
}

}  // namespace TaskSystem::Demo
