#pragma once
// Placement helpers. They work on any cube type with a number, a fruit and a
// transform, so this low folder needs nothing from the gameplay code.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/transform.h"

namespace Brenvo::Util {

class TransformUtility {
 public:
  // Among `cubes`, the nearest one to `from` (straight-line distance; the
  // earlier entry wins a tie) that is not `shooterCube` (the one waiting in
  // the shooter), lies beyond z = 3.5 and has `from`'s number and fruit;
  // nullptr when there is none.
  template <class Cube>
  static Cube* FindNearest(const std::vector<Cube*>& cubes, const Cube& from, const Cube* shooterCube) {
    const glm::vec3 origin = from.transform().position();
    Cube* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Cube* c : cubes) {
      if (!c || c == &from || c == shooterCube) continue;
      if (c->number != from.number || c->fruitType != from.fruitType) continue;
      const glm::vec3 p = c->transform().position();
      if (p.z <= kMinTargetZ) continue;
      const float d = glm::distance(p, origin);
      if (d < bestDistance) {
        bestDistance = d;
        best = c;
      }
    }
    return best;
  }
  static constexpr float kMinTargetZ = 3.5f;
};

}  // namespace Brenvo::Util
