#pragma once
// Which fruit visual a number shows and the collider size that goes with it.
#include <glm/glm.hpp>

namespace Brenvo::Gameplay::Cube {

struct FruitInfo {
  int index = 0;        // entry of the fruit's visual list
  glm::vec3 size{1.0f}; // box collider size, in the collider's local units

  FruitInfo() = default;
  FruitInfo(int i, glm::vec3 s) : index(i), size(s) {}
};

}  // namespace Brenvo::Gameplay::Cube
