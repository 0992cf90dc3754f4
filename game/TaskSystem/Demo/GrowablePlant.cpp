/*
 * Counts down a random delay in Update, then swaps the plant for a pumpkin in a single call to
 * Grow. The pumpkin's growth outlives the plant, so its clean-up runs as a routine of the runtime
 * and holds the tweener by handle.
 */
#include "TaskSystem/Demo/GrowablePlant.h"

#include "TaskSystem/Demo/ScaleTweener.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {
namespace {

// The grown pumpkin keeps no tweener of its own: its pops add theirs.
engine::Routine RemoveLater(engine::Handle<ScaleTweener> tweener, float seconds) {
  // The pumpkin may be destroyed during the wait; the handle then gives null and nothing is
  // removed.
  co_await engine::WaitForSeconds{seconds};
  if (ScaleTweener* t = tweener.Get()) t->runtime().Destroy(t);
}

}  // namespace

void GrowablePlant::OnEnable() {
  // Drawn anew on each enabling, so a plant switched off halfway starts a full wait again.
  waitLeft_ = runtime().random().Range(minDelay, maxDelay);
  waiting_ = true;
}

void GrowablePlant::Update() {
  if (!waiting_) return;
  waitLeft_ -= runtime().time().deltaTime;
  if (waitLeft_ > 0) return;
  // Cleared before growing, so one enabling makes at most one pumpkin.
  waiting_ = false;
  Grow();
}

void GrowablePlant::Grow() {
  engine::Runtime& rt = runtime();
  const glm::vec3 at = transform().position();
  // Poof and pumpkin become siblings of the plant, not its children, or they would vanish when it
  // deactivates itself below.
  engine::Transform* parent = transform().parent();
  if (poofEffect) {
    if (engine::GameObject* poof = poofEffect(rt, parent ? &parent->gameObject() : nullptr)) {
      poof->transform().SetPositionAndRotation(at, glm::quat(1, 0, 0, 0));
      // Off and on again, so its effects start over.
      poof->SetActive(false);
      poof->SetActive(true);
    }
  }
  if (pumpkingPrefab) {
    if (engine::GameObject* made = pumpkingPrefab(rt, parent ? &parent->gameObject() : nullptr)) {
      made->transform().SetPosition(at);
      made->transform().SetLocalScale(glm::vec3(0.0f));
      auto* growth = made->AddComponent<ScaleTweener>();
      growth->Init(glm::vec3(initialScale), growTime, false);
      rt.StartAsync(RemoveLater(growth, growTime));
      if (setDropRadius) setDropRadius(*made, dropRadius);
      pumpkin_ = made;
    }
  }
  gameObject().SetActive(false);
}

}  // namespace TaskSystem::Demo
