#pragma once
// Named camera offsets from a target, in world units (x, y, z).
#include <glm/glm.hpp>

namespace Brenvo::Managers {

struct Offsets {
  static constexpr glm::vec3 RunOffset{0.0f, 10.0f, -17.0f};
  static constexpr glm::vec3 ObjectFocusOffset{0.0f, 3.59f, -5.0f};
};

}  // namespace Brenvo::Managers
