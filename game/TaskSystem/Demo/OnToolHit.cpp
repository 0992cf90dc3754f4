/*
 * Sets the shared flag before raising the event with the landing position, so a handler already
 * finds it set.
 */
#include "TaskSystem/Demo/OnToolHit.h"

#include "TaskSystem/Demo/DemoEvents.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

void OnToolHit::ToolHit() {
  hit = true;
  const engine::Transform& at = handPos ? *handPos : transform();
  DemoEvents::OnHit.Raise(at.position());
}

}  // namespace TaskSystem::Demo
