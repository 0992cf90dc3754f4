/*
 * Init arms a run and Update steps the local scale until the time is up, then clears move and, if
 * asked, destroys the object.
 */
#include "TaskSystem/Demo/ScaleTweener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace TaskSystem::Demo {

ScaleTweener::ScaleTweener() { WantsUpdates(engine::kUpdate); }

void ScaleTweener::Init(const glm::vec3& target, float time, bool destroy, float delay) {
  targetScale = target;
  // The delay is counted off below zero: with a delay of 0.5 and a time of 1, the run ends 1.5
  // seconds after Init.
  elapsedTime = -delay;
  duration = time;
  destronOnComplete = destroy;
  move = true;
}

void ScaleTweener::Update() {
  if (!move) return;
  elapsedTime += runtime().time().deltaTime;
  bool done = false;
  if (elapsedTime >= duration) {
    elapsedTime = duration;
    move = false;
    done = true;
  }
  // While the delay runs the scale is left alone, so other code may still set it.
  if (elapsedTime > 0) {
    const float k = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 current = transform().localScale();
    transform().SetLocalScale(current + (targetScale - current) * k);
  }
  if (done && destronOnComplete) runtime().Destroy(&gameObject());
}

}  // namespace TaskSystem::Demo
