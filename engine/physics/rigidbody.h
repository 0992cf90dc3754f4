#pragma once
// A simulated body. It gives the BoxCollider on the same object mass and
// motion; without a BoxCollider it only stores its settings. A collider on an
// object without a Rigidbody is static (or kinematic once it moves).
//
// Poses: while the object is dynamic the physics step owns its transform and
// writes it back after each step; moving the transform from game code
// teleports the body (velocities are kept). A kinematic body follows its
// transform (or MovePosition/MoveRotation) with a velocity, so it pushes the
// dynamic bodies in its way.
//
// The Rigidbody is attached to the world while it exists on the object, even
// when the component itself is disabled (a body has no "enabled" switch).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  // Kilograms, > 0. Default 1.
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular damping per second (0 = none): v *= 1 / (1 + dt * drag).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // RigidbodyConstraints bits. Freezing an axis also zeroes its velocity.
  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);
  // Radians per second; spin is clamped to this after every step. Default 7.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // World units per second. Zero while the body is out of the world.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  // Radians per second, world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body at the next step. Kinematic bodies travel there with a
  // velocity (and push); dynamic ones are teleported.
  void MovePosition(const glm::vec3& worldPosition);
  void MoveRotation(const glm::quat& worldRotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // True while a BoxCollider on this object has a body in the world.
  bool IsSimulated() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  unsigned constraints_ = kFreezeNone;
  // Kept while no body exists (cleared when one is created).
  glm::vec3 storedVelocity_{0.0f};
  glm::vec3 storedAngularVelocity_{0.0f};
  PhysicsWorld* world_ = nullptr;  // set while attached
  PhysicsBody* body_ = nullptr;    // set while attached
};

}  // namespace engine
