/*
 * Drives the truck away and returns it to the position Start recorded.
 */
#include "Gameplay/Truck.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

void Truck::Start() { basePos = transform().localPosition(); }

void Truck::StartGo() {
  if (animator) animator->SetTrigger("start");
  const glm::vec3 p = transform().localPosition();
  engine::Tween::MoveLocal(transform(), p - glm::vec3(0, 0, 20), 4.0f).SetDelay(3.0f);
}

void Truck::BasePosition() {
  // Ends a drive still waiting out its 3 s delay or under way, which would otherwise move the
  // truck off again after the reset.
  engine::Tween::KillByTarget(gameObject());
  transform().SetLocalPosition(basePos);
  if (animator) {
    animator->ResetTrigger("start");
    animator->Play("Idle");
    animator->Evaluate(0);  // the wheels stop now, also while the level is hidden
  }
}
