#pragma once
// An axis-aligned box in its object's local frame (scaled by the object's
// world scale). Alone it is a static collider; one that moves becomes
// kinematic. With a Rigidbody on the same object it is that body's shape.
//
// A trigger reports overlaps (OnTriggerEnter / OnTriggerExit) instead of
// colliding. Contacts are gathered during the physics step and dispatched
// after it to every active, enabled component of both objects.
// Disabling the collider or deactivating its object takes the body out of
// the world; enabling it again brings it back at its transform's pose with
// zero velocity.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;

class BoxCollider final : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f)) : size_(size), center_(center) {}
  ~BoxCollider() override;

  // Full edge lengths in local units (before the object's scale), each > 0.
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);
  // Box centre in local units.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Surface friction (0..1, default 0.6) and bounciness (0..1, default 0);
  // a pair uses the average of both colliders' values.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The Rigidbody on this object, or nullptr.
  Rigidbody* attachedRigidbody() const;
  // Box centre in world space.
  glm::vec3 worldCenter() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  glm::vec3 size_{1.0f};
  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  PhysicsWorld* world_ = nullptr;  // set while the collider has a body
  PhysicsBody* body_ = nullptr;
};

// The point of the collider's box nearest to worldPoint (worldPoint itself
// when it is inside). Pure geometry: works without a physics world.
glm::vec3 ClosestPoint(const BoxCollider& collider, const glm::vec3& worldPoint);

}  // namespace engine
