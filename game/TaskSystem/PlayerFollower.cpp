/*
 * Closes part of the gap to the target's position plus a fixed offset on each late update, with
 * Start taking that offset if a target exists by then.
 */
#include "TaskSystem/PlayerFollower.h"

#include <algorithm>

#include "engine/core/game_object.h"

PlayerFollower::PlayerFollower() { WantsUpdates(engine::kLateUpdate); }

void PlayerFollower::Start() {
  if (engine::GameObject* target = targetTransform.Get()) offset = transform().position() - target->transform().position();
}

void PlayerFollower::LateUpdate() {
  engine::GameObject* target = targetTransform.Get();
  if (!target) return;
  const glm::vec3 current = transform().position();
  const glm::vec3 goal = target->transform().position() + offset;
  // With smoothness 0.125 and 8 units to go, this frame covers 1 and the next 0.875.
  transform().SetPosition(current + (goal - current) * std::clamp(smoothness, 0.0f, 1.0f));
}
