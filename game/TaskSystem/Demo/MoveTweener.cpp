/*
 * Init arms a run and Update carries it out until the time is up; a new Init restarts the clock
 * from wherever the object is then.
 */
#include "TaskSystem/Demo/MoveTweener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace TaskSystem::Demo {

MoveTweener::MoveTweener() { WantsUpdates(engine::kUpdate); }

void MoveTweener::Init(const glm::vec3& target, float time, bool destroy) {
  targetPos = target;
  elapsedTime = 0;
  duration = time;
  destronOnComplete = destroy;
  move = true;
}

void MoveTweener::Update() {
  if (!move) return;
  elapsedTime += runtime().time().deltaTime;
  bool done = false;
  if (elapsedTime >= duration) {
    elapsedTime = duration;
    move = false;
    done = true;
  }
  // Steps compound: over 10 units in four frames of a quarter of the duration, the position reads
  // 2.5, 6.25, 9.06, 10. A zero duration gives 1 and arrives at once.
  const float k = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  const glm::vec3 current = transform().position();
  transform().SetPosition(current + (targetPos - current) * k);
  if (done && destronOnComplete) runtime().Destroy(&gameObject());
}

}  // namespace TaskSystem::Demo
