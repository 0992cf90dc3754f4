#pragma once
// A local pose: position, rotation and scale relative to the parent.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brenvo::Data::Object {

struct TransformData {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  TransformData() = default;
  TransformData(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
};

}  // namespace Brenvo::Data::Object
