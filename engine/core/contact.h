#pragma once
// What a component learns about a physics contact. Filled by the physics
// module after each step; defined here so that components can react to
// contacts without the core depending on the physics backend.

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace engine {

class GameObject;

struct Collision {
  Handle<GameObject> other;     // the object touched
  glm::vec3 point{0.0f};        // a contact point in world space
  glm::vec3 normal{0.0f};       // from the other body towards this one
  glm::vec3 relativeVelocity{0.0f};  // this body's velocity minus the other's
};

}  // namespace engine
