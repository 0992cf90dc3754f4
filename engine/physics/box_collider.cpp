/*
 * Ties a box component to the physics world: enabling adds it, disabling removes it and
 * destruction releases it. The setters store their value first and then report the change if
 * world_ is set, so they also work before the collider has entered a world. ClosestPoint needs
 * only the transform and the box.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

BoxCollider::~BoxCollider() {
  if (world_) world_->ReleaseCollider(*this);
}

void BoxCollider::OnEnable() {
  // A collider that still has its world goes back to that one; the service is looked up only when
  // world_ is null.
  PhysicsWorld* world = world_ ? world_ : runtime().Service<PhysicsWorld>();
  if (!world) {
    Log::Warning("BoxCollider on {}: no PhysicsWorld service, the collider is inert", gameObject().name());
    return;
  }
  world->AddCollider(*this);
}

void BoxCollider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void BoxCollider::OnDestroy() {
  if (world_) world_->ReleaseCollider(*this);
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::max(size, glm::vec3(0.0f));
  if (world_) world_->ColliderChanged(*this);
}

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  if (world_) world_->ColliderChanged(*this);
}

void BoxCollider::SetIsTrigger(bool trigger) {
  // Unlike in the other setters, an unchanged value is not reported to the world.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->ColliderChanged(*this);
}

void BoxCollider::SetFriction(float friction) {
  friction_ = std::clamp(friction, 0.0f, 1.0f);
  if (world_) world_->ColliderChanged(*this);
}

void BoxCollider::SetBounciness(float bounciness) {
  bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
  if (world_) world_->ColliderChanged(*this);
}

// Looked up anew on each call; nothing is cached here.
Rigidbody* BoxCollider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

glm::vec3 BoxCollider::worldCenter() const { return transform().TransformPoint(center_); }

glm::vec3 ClosestPoint(const BoxCollider& collider, const glm::vec3& worldPoint) {
  const Transform& t = collider.transform();
  // Work in the object's local frame, where the box is axis aligned; scale is
  // part of that frame, so the clamp uses unscaled half sizes.
  const glm::vec3 local = t.InverseTransformPoint(worldPoint);
  const glm::vec3 half = 0.5f * collider.size();
  // With an identity transform, size 2 and centre 0 on each axis, the point (3, 0.5, 0) clamps to
  // (1, 0.5, 0).
  const glm::vec3 clamped = glm::clamp(local, collider.center() - half, collider.center() + half);
  return t.TransformPoint(clamped);
}

}  // namespace engine
