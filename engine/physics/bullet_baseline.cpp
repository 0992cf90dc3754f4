/*
 * Fills and steps a plain Bullet world of boxes. AddBox puts each body in Impl's list, whose order
 * gives the index Position takes. Bullet keeps only raw pointers, so Impl must own the shapes and
 * bodies for as long as the world uses them.
 */
#include "engine/physics/bullet_baseline.h"

#include <algorithm>

#include "engine/physics/bullet_world.h"

namespace engine {

BulletBaseline::BulletBaseline() : impl_(std::make_unique<Impl>()) {}
BulletBaseline::~BulletBaseline() = default;

void BulletBaseline::AddBox(const glm::vec3& position, const glm::vec3& size, float mass, float friction,
                            float bounciness, const glm::vec3& velocity) {
  const btVector3 half(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
  auto shape = std::make_unique<btBoxShape>(half);
  btVector3 inertia(0, 0, 0);
  // With mass 0 the inertia stays zero, and Bullet treats the body as static.
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
  info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
  info.m_friction = friction;
  info.m_restitution = bounciness;
  auto body = std::make_unique<btRigidBody>(info);
  if (mass > 0) {
    // The thinnest side decides: a 1 x 0.2 x 1 box gets a motion threshold of 0.1 and a swept
    // sphere of radius 0.09, which fits inside it.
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

// The fixed step is dt itself and at most one substep runs, so Bullet does not cut dt into its
// default slices.
void BulletBaseline::Step(float dt) { impl_->world.stepSimulation(dt, 1, dt); }

void BulletBaseline::Kick(const glm::vec3& velocityChange) {
  const btVector3 dv(velocityChange.x, velocityChange.y, velocityChange.z);
  for (const auto& b : impl_->bodies) {
    if (b->isStaticOrKinematicObject()) continue;
    // A locked axis has factor 0: (1, 0, 1) turns a change of (2, 3, 4) into (2, 0, 4).
    b->setLinearVelocity(b->getLinearVelocity() + dv * b->getLinearFactor());
    // Motion prediction skips sleeping bodies, so without this the new velocity would not move
    // one.
    b->activate(true);
  }
}

int BulletBaseline::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

int BulletBaseline::awakeBodies() const {
  int n = 0;
  for (const auto& b : impl_->bodies) n += !b->isStaticOrKinematicObject() && b->isActive();
  return n;
}

glm::vec3 BulletBaseline::Position(int index) const {
  // The index is not checked; it must be from 0 to bodyCount() - 1.
  const btVector3& p = impl_->bodies[static_cast<std::size_t>(index)]->getWorldTransform().getOrigin();
  return {p.x(), p.y(), p.z()};
}

}  // namespace engine
