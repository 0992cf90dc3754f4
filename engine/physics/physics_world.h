#pragma once
// The physics service: owns the rigid-body world and steps it.
//
// Register it both as a service (components find it there when they are
// enabled, so register it before building scenes) and as a system:
//   auto physics = CreatePhysicsWorld();
//   runtime.SetService<PhysicsWorld>(physics.get());
//   runtime.AddSystem(physics.get());
//
// One FixedStep(dt) is exactly one simulation step of dt seconds:
//   1. game-code changes are pushed in: bodies whose transform moved
//      (Transform::hierarchyVersion) are teleported, kinematic ones are given
//      their target and travel there with a velocity. A lone collider that is
//      placed stays static (sleeping bodies it leaves or meets wake); one moved
//      from step to step is kinematic until it has been still for a few steps.
//      A kinematic body that is still stops waking what it touches, so a
//      resting board falls asleep (after 1 s at rest); accumulated forces
//      become velocity changes; layer changes refresh the pair filter
//   2. the simulation runs (no game code is called during it)
//   3. dynamic bodies write their pose back to their transforms
//   4. contacts are compared with the previous step and dispatched:
//      OnCollisionEnter once per new touching pair, OnTriggerEnter once per
//      new overlap, OnTriggerExit when it ends (a trigger pair whose bodies
//      both rest, sleeping or still, keeps its overlap until a step in which
//      one of them moves). Both objects' active and
//      enabled components are called, in pair order, then component order.
//      A pair whose body leaves the world (deactivated, disabled, destroyed)
//      is dropped without an exit.
// Callbacks may create, destroy, activate or deactivate anything: bodies
// leave the world at once (safely, the step is over) and destruction happens
// at the end of the frame as usual.
//
// Pairs are considered when their layers collide (SetLayerCollision) and at
// least one side is a dynamic body, or one side is a trigger and the other
// has a Rigidbody. Kinematic and static colliders never report each other.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/runtime_system.h"
#include "engine/physics/physics_types.h"

namespace engine {

class BoxCollider;
class BulletBaseline;
class Rigidbody;
struct PhysicsBody;

struct PhysicsStats {
  int bodiesInWorld = 0;
  int dynamicBodies = 0;
  int awakeBodies = 0;      // dynamic bodies that are not asleep
  int movingKinematicBodies = 0;  // kinematic while game code moves them (they wake what they touch)
  int touchingPairs = 0;  // collision and trigger pairs after the last step
  // Bodies the last step pushed game state into (awake, kinematic, moved by
  // game code) and whose poses it wrote back (the ones it moved).
  int bodiesVisited = 0;
  int posesWritten = 0;
  std::uint64_t steps = 0;
};

class PhysicsWorld final : public RuntimeSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // World units per second squared. Default (0, -9.81, 0).
  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g);

  // Symmetric layer matrix; every pair of layers collides by default.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // Nearest collider hit by the ray within maxDistance (world units);
  // `direction` need not be normalised. Triggers are skipped unless asked.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
               std::uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;

  // One simulation step of dt seconds (see the order above).
  void FixedStep(float dt) override;

  PhysicsStats stats() const;

  // Copies every body now in the world into `out` as it stands: box and
  // margin, pose, velocities, mass and inertia, material, damping, axis
  // locks, gravity, swept collision, sleep state, and layers as collision
  // groups. Benchmarks step that copy bare to see what our layer costs.
  void CloneInto(BulletBaseline& out) const;

  // --- used by Rigidbody and BoxCollider -------------------------------
  void AddCollider(BoxCollider& collider);       // enabled on an active object
  void RemoveCollider(BoxCollider& collider);    // disabled or deactivated
  void ReleaseCollider(BoxCollider& collider);   // destroyed
  void AttachRigidbody(Rigidbody& rigidbody);    // created, or its collider came
  void DetachRigidbody(Rigidbody& rigidbody);    // destroyed
  void ColliderChanged(BoxCollider& collider);   // size, centre, trigger, material
  void RigidbodyChanged(Rigidbody& rigidbody);   // mass, kinematic, gravity, ...
  glm::vec3 Velocity(const PhysicsBody& body) const;
  glm::vec3 AngularVelocity(const PhysicsBody& body) const;
  void SetVelocity(PhysicsBody& body, const glm::vec3& v);
  void SetAngularVelocity(PhysicsBody& body, const glm::vec3& w);
  void AddForce(PhysicsBody& body, const glm::vec3& force, ForceMode mode);
  void AddTorque(PhysicsBody& body, const glm::vec3& torque, ForceMode mode);
  void MovePosition(PhysicsBody& body, const glm::vec3& p);
  void MoveRotation(PhysicsBody& body, const glm::quat& q);
  void SetSleeping(PhysicsBody& body, bool sleep);
  bool IsSleeping(const PhysicsBody& body) const;
  bool InWorld(const PhysicsBody& body) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld();

}  // namespace engine
