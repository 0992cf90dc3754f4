/*
 * Moves its object along a hop, one position per frame. Jump stops the running routine and starts
 * JumpAsync, which adds up frame time and asks PointAt for each position, so the curve itself
 * keeps no state.
 */
#include "TaskSystem/Demo/JumpTweener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace TaskSystem::Demo {

glm::vec3 JumpTweener::PointAt(const glm::vec3& start, const glm::vec3& target, float jumpForce, float duration,
                               float t) {
  if (t >= duration) return target;
  const float u = duration > 0 ? t / duration : 1.0f;
  const float c = std::clamp(u, 0.0f, 1.0f);
  const float s = 3 * c * c - 2 * c * c * c;
  glm::vec3 p;
  p.x = start.x + (target.x - start.x) * s;
  p.z = start.z + (target.z - start.z) * s;
  // The peak is measured from the start, not the target. With start y 0, target y 1, force 3 and
  // duration 2, y is 1.5 at t = 0.5, 3 at t = 1 and 2 at t = 1.5.
  const float peak = start.y + jumpForce;
  if (u <= 0.5f)
    p.y = start.y + (peak - start.y) * std::clamp(2 * u, 0.0f, 1.0f);
  else
    p.y = peak + (target.y - peak) * std::clamp(2 * u - 1, 0.0f, 1.0f);
  return p;
}

void JumpTweener::Jump(const glm::vec3& targetPosition, float jumpForce, float duration) {
  StopRoutine(running_);
  running_ = StartRoutine(JumpAsync(targetPosition, jumpForce, duration));
}

// The target is taken by value because the routine resumes in later frames, when a caller's
// reference could be gone.
engine::Routine JumpTweener::JumpAsync(glm::vec3 targetPosition, float jumpForce, float duration) {
  const glm::vec3 start = transform().position();
  float t = 0;
  while (true) {
    co_await engine::NextFrame{};
    t += runtime().time().deltaTime;
    transform().SetPosition(PointAt(start, targetPosition, jumpForce, duration, t));
    if (t >= duration) co_return;
  }
}

}  // namespace TaskSystem::Demo
