#pragma once
// Private to engine/physics: the Bullet world both PhysicsWorld and the bare
// benchmark world run, so that they sleep and step alike.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet_baseline.h"

namespace engine {

// Seconds a body must stay below its sleeping thresholds before it sleeps.
inline constexpr float kSleepDelay = 1.0f;

// Bullet's sleep delay is one process-wide value; this world scales the time
// its bodies spend at rest instead, so that a resting board sleeps after
// kSleepDelay whatever that value is.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void updateActivationState(btScalar timeStep) override {
    btDiscreteDynamicsWorld::updateActivationState(timeStep * (gDeactivationTime / kSleepDelay));
  }
};

struct BulletBaseline::Impl {
  Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(btVector3(0, -9.81f, 0));
  }
  ~Impl() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world;
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

}  // namespace engine
