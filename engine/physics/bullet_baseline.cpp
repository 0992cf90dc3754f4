#include "engine/physics/bullet_baseline.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_backendAllocations{0};

void* CountingAlloc(std::size_t size) {
  g_backendAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void PlainFree(void* p) { std::free(p); }

// Bullet frees with free() whichever allocator it was given, so the hook can
// go in at any time; installing it at start-up counts everything.
const bool g_hookInstalled = [] {
  btAlignedAllocSetCustom(&CountingAlloc, &PlainFree);
  return true;
}();

}  // namespace

std::uint64_t PhysicsBackendAllocationCount() {
  (void)g_hookInstalled;
  return g_backendAllocations.load(std::memory_order_relaxed);
}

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
  btDiscreteDynamicsWorld world;
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

BulletBaseline::BulletBaseline() : impl_(std::make_unique<Impl>()) {}
BulletBaseline::~BulletBaseline() = default;

void BulletBaseline::AddBox(const glm::vec3& position, const glm::vec3& size, float mass, float friction,
                            float bounciness, const glm::vec3& velocity) {
  const btVector3 half(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
  auto shape = std::make_unique<btBoxShape>(half);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
  info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
  info.m_friction = friction;
  info.m_restitution = bounciness;
  auto body = std::make_unique<btRigidBody>(info);
  if (mass > 0) {
    const float minHalf = std::min({half.x(), half.y(), half.z()});
    body->setCcdMotionThreshold(minHalf);
    body->setCcdSweptSphereRadius(0.9f * minHalf);
    body->setSleepingThresholds(0.1f, 0.1f);
    body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
  }
  impl_->world.addRigidBody(body.get());
  impl_->shapes.push_back(std::move(shape));
  impl_->bodies.push_back(std::move(body));
}

void BulletBaseline::Step(float dt) { impl_->world.stepSimulation(dt, 1, dt); }

glm::vec3 BulletBaseline::Position(int index) const {
  const btVector3& p = impl_->bodies[static_cast<std::size_t>(index)]->getWorldTransform().getOrigin();
  return {p.x(), p.y(), p.z()};
}

}  // namespace engine
