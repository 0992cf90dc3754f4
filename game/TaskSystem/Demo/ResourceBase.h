#pragma once
// A resource thrown out of a collectible. It lies on the ground until a loot
// call, flies into the character (Inventory::Instance) covering a share of
// the remaining way each frame, credits its currency when it comes within
// `creditDistance`, shrinks away and goes back to its pool.
//
// States: hopping (the thrower's jump), waiting (canLoot, from Join on),
// flying (lerpOn), shrinking (closeSmooth), gone. A copy lent again by the
// pool starts over: enabling resets every state.
//
// The first resource whose loot wait ends unclaimed raises
// DemoEvents::OnLootCall, and every waiting resource answers it, so
// resources thrown a few seconds apart fly together.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {
class PoolManager;
}

namespace TaskSystem::Demo {

class ResourceBase : public engine::Component {
 public:
  ResourceBase() { WantsUpdates(engine::kUpdate | engine::kLateUpdate); }

  std::string resourceType;  // the currency it credits
  std::int32_t amount = 1;   // how much it credits
  bool alreadyCalled = false;
  bool canLoot = false;
  bool lerpOn = false;
  bool closeSmooth = false;
  float elapsedTime = 0;
  float duration = 0.1f;  // the shrink, seconds

  // Tuning (assets/data/island.json), set when the template is built.
  float lootWait = 4.0f;          // seconds of game time
  float flightFraction = 0.095f;  // of the remaining way, per frame
  float creditDistance = 0.7f;

  // The pool the copy returns to; without one it is destroyed.
  engine::Handle<Brenvo::Managers::PoolManager> pool;

  // Starts the loot wait (the thrower calls it on every copy it throws).
  virtual void Join();
  // Answers a loot call: announces and starts flying. Ignored before the
  // wait started and by a resource that has answered already.
  virtual void JoinInstant();
  // Announces the resource once on DemoEvents::OnCurrencyCollected.
  virtual void InvokeWithAmount();
  // Credits `amount` of `resourceType` to the registry.
  virtual void AddInventory();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Held for the component's whole life and ignored while it is disabled,
  // so a pooled copy lent again costs no new subscription.
  engine::Subscription lootCall_;
  float waitLeft_ = 0;
  bool waiting_ = false;
  bool finished_ = false;  // shrunk away: leaves at the end of the frame
  glm::vec3 restScale_{1.0f};  // the scale before the shrink, given back with the copy
};

}  // namespace TaskSystem::Demo
