#pragma once
// A bare Bullet world holding plain boxes, with none of our bookkeeping
// (no components, no transform sync, no contact dispatch). It is the
// yardstick the benchmarks measure PhysicsWorld and a whole game frame
// against (PhysicsWorld::CloneInto fills one with the running world's own
// bodies); game code has no use for it.

#include <memory>

#include <glm/glm.hpp>

namespace engine {

class BulletBaseline {
 public:
  BulletBaseline();
  ~BulletBaseline();
  BulletBaseline(const BulletBaseline&) = delete;
  BulletBaseline& operator=(const BulletBaseline&) = delete;

  // mass 0 makes a static box. Settings match PhysicsWorld's defaults for a
  // dynamic body (sleep thresholds, swept collision).
  void AddBox(const glm::vec3& position, const glm::vec3& size, float mass, float friction, float bounciness,
              const glm::vec3& velocity = glm::vec3(0.0f));
  void Step(float dt);
  // Adds `velocityChange` to every dynamic body (through its axis locks) and
  // wakes it, as Rigidbody::AddForce(..., ForceMode::VelocityChange) does.
  void Kick(const glm::vec3& velocityChange);
  glm::vec3 Position(int index) const;
  int bodyCount() const;
  int awakeBodies() const;  // dynamic bodies not asleep

 private:
  friend class PhysicsWorld;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
