#pragma once
// A hop to a point: x and z follow the smooth-step curve 3c^2 - 2c^3, y rises
// linearly to `jumpForce` above the start in the first half and falls
// linearly to the target's height in the second. Lands exactly on the target
// at `duration`. The routine belongs to this component, so it ends with it.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace TaskSystem::Demo {

class JumpTweener : public engine::Component {
 public:
  // Starts JumpAsync on this component; a new jump replaces a running one.
  void Jump(const glm::vec3& targetPosition, float jumpForce, float duration);
  engine::Routine JumpAsync(glm::vec3 targetPosition, float jumpForce, float duration);

  // The position of a jump from `start` at time t (seconds); pure, so the
  // curve can be checked on its own.
  static glm::vec3 PointAt(const glm::vec3& start, const glm::vec3& target, float jumpForce, float duration, float t);

 private:
  engine::RoutineId running_;
};

}  // namespace TaskSystem::Demo
