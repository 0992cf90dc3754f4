#pragma once
// Private to engine/physics: the Bullet world both PhysicsWorld and the bare
// benchmark world run, so that they sleep and step alike.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/recycled_blocks.h"
#include "engine/physics/bullet_baseline.h"

namespace engine {

// The first member of every Bullet world's owner: before anything of Bullet
// is made, its memory goes through engine::RecycledBlocks, so that the
// broadphase entries and contact arrays made and dropped as pooled bodies
// come and go in play are reused instead of allocated. One process-wide hook
// (Bullet has no per-world one), set once and never changed: every block
// Bullet frees must have come from the same allocator.
struct BulletMemoryHook {
  BulletMemoryHook() {
    static const bool hooked = [] {
      btAlignedAllocSetCustomAligned([](std::size_t size, int alignment) {
        return RecycledBlocks::Allocate(size, static_cast<std::size_t>(alignment), RecycledBlocks::Lane::Physics);
      }, [](void* block) { RecycledBlocks::Free(block); });
      return true;
    }();
    (void)hooked;
    // A board's worth of broadphase entries, and a little of every size the
    // solver's arrays grow through, ready on the thread that runs the world:
    // the first busy board does not allocate them shot by shot.
    thread_local const bool warmed = [] {
      constexpr auto kLane = RecycledBlocks::Lane::Physics;
      RecycledBlocks::Reserve(sizeof(btDbvtProxy), kBodiesWarmed, kLane);
      RecycledBlocks::Reserve(sizeof(btDbvtNode), 2 * kBodiesWarmed, kLane);
      // The solver and the island manager hold a dozen arrays that grow
      // together as a board fills; each growth frees its old block for the
      // next array to reach that size. Small arrays (a body's or an island's
      // first few entries) are many.
      for (std::size_t size = 32; size <= RecycledBlocks::kLargestRecycled; size *= 2)
        RecycledBlocks::Reserve(size, size <= 128 ? 128 : size <= 16 * 1024 ? 16 : 4, kLane);
      return true;
    }();
    (void)warmed;
  }
  static constexpr std::size_t kBodiesWarmed = 512;
};

// Seconds a body must stay below its sleeping thresholds before it sleeps.
inline constexpr float kSleepDelay = 1.0f;

// Bullet's sleep delay is one process-wide value; this world scales the time
// its bodies spend at rest instead, so that a resting board sleeps after
// kSleepDelay whatever that value is.
//
// Sleeping bodies cost nothing: their boxes are not refreshed in the
// broadphase and their motion is not predicted (both are Bullet's default for
// every body; a sleeping body has no velocity, so skipping them changes
// nothing). Whoever moves a body wakes it or refreshes its box.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    setForceUpdateAllAabbs(false);
  }

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
      body->applyDamping(timeStep);
      body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
  }

  void updateActivationState(btScalar timeStep) override {
    btDiscreteDynamicsWorld::updateActivationState(timeStep * (gDeactivationTime / kSleepDelay));
  }
};

// The solver with room for a full board's contacts from the start: its
// constraint lists otherwise grow to each new peak of contacts, and the
// larger steps (hundreds of kilobytes) come straight from the heap in the
// middle of play. The room is only reserved (untouched pages), not filled.
class PresizedSolver final : public btSequentialImpulseConstraintSolver {
 public:
  static constexpr int kContactRoom = 2048;  // about 200 resting cubes' contact points
  PresizedSolver() {
    m_tmpSolverContactConstraintPool.reserve(kContactRoom);
    m_tmpSolverContactFrictionConstraintPool.reserve(kContactRoom);
    m_orderTmpConstraintPool.reserve(kContactRoom);
    m_orderFrictionConstraintPool.reserve(kContactRoom);
  }
};

struct BulletBaseline::Impl {
  Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(btVector3(0, -9.81f, 0));
  }
  ~Impl() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  BulletMemoryHook memory;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  PresizedSolver solver;
  DynamicsWorld world;
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

}  // namespace engine
