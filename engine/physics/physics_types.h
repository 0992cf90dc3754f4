#pragma once
// Small value types shared by the physics components and the world.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class BoxCollider;

// How AddForce / AddTorque interpret their vector.
enum class ForceMode {
  Force,           // newtons, applied over the next step (scaled by its length)
  Impulse,         // newton-seconds, applied at once
  VelocityChange,  // units/s added at once, whatever the mass
  Acceleration,    // units/s^2 over the next step, whatever the mass
};

// Per-axis locks, in world axes. Combine with |.
enum RigidbodyConstraints : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct RaycastHit {
  BoxCollider* collider = nullptr;  // valid until the end of the frame
  glm::vec3 point{0.0f};            // world space
  glm::vec3 normal{0.0f};           // surface normal at the point
  float distance = 0.0f;            // from the ray origin, in world units
};

// Layers are 0..31, like GameObject::layer().
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

}  // namespace engine
