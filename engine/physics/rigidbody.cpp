/*
 * Forwards one object's rigid-body settings and motion requests to the PhysicsWorld it is attached
 * to, and keeps the values itself so they survive while it is unattached. Awake looks up the world
 * service and attaches; OnDestroy and the destructor detach. Setters store the value first and
 * then call RigidbodyChanged, while motion calls go to the world only when body_ is set. Without a
 * body, velocities are held in the stored fields, position moves go straight to the transform, and
 * forces are dropped. Wherever body_ is non-null, world_ must be too, because it is dereferenced
 * unchecked.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Zeroes each component whose bit is set: with only fy set, (3, -2, 5) becomes (3, 0, 5).
glm::vec3 Unfrozen(const glm::vec3& v, unsigned constraints, unsigned fx, unsigned fy, unsigned fz) {
  return {(constraints & fx) ? 0.0f : v.x, (constraints & fy) ? 0.0f : v.y, (constraints & fz) ? 0.0f : v.z};
}

}  // namespace

// Covers destruction that did not pass through OnDestroy; the world_ check skips a body that is
// not attached.
Rigidbody::~Rigidbody() {
  if (world_) world_->DetachRigidbody(*this);
}

// With no PhysicsWorld service registered at this point, world_ stays null and the setters only
// store their values.
void Rigidbody::Awake() {
  if (PhysicsWorld* world = runtime().Service<PhysicsWorld>()) world->AttachRigidbody(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->DetachRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
  assert(mass > 0.0f && "a rigidbody needs a positive mass");
  // Where asserts are compiled out, zero or a negative mass becomes 1e-6, so the stored mass is
  // always above zero.
  mass_ = std::max(mass, 1e-6f);
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetConstraints(unsigned constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  // Velocities stored before the freeze are filtered again, otherwise a value set earlier would
  // still carry motion along a newly frozen axis.
  storedVelocity_ = Unfrozen(storedVelocity_, constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
  storedAngularVelocity_ =
      Unfrozen(storedAngularVelocity_, constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = std::max(0.0f, radiansPerSecond); }

glm::vec3 Rigidbody::velocity() const { return body_ ? world_->Velocity(*body_) : storedVelocity_; }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (body_) {
    world_->SetVelocity(*body_, v);
  } else {
    // Filtered by the current constraints, so the stored velocity never holds a frozen axis.
    storedVelocity_ = Unfrozen(v, constraints_, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
  }
}

glm::vec3 Rigidbody::angularVelocity() const { return body_ ? world_->AngularVelocity(*body_) : storedAngularVelocity_; }

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (body_) {
    world_->SetAngularVelocity(*body_, w);
  } else {
    storedAngularVelocity_ = Unfrozen(w, constraints_, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (body_) world_->AddForce(*body_, force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (body_) world_->AddTorque(*body_, torque, mode);
}

void Rigidbody::MovePosition(const glm::vec3& worldPosition) {
  if (body_) {
    world_->MovePosition(*body_, worldPosition);
  } else {
    // With no body there is no step to carry the move out, so the transform changes at once.
    transform().SetPosition(worldPosition);
  }
}

void Rigidbody::MoveRotation(const glm::quat& worldRotation) {
  if (body_) {
    world_->MoveRotation(*body_, worldRotation);
  } else {
    transform().SetRotation(worldRotation);
  }
}

void Rigidbody::Sleep() {
  if (body_) world_->SetSleeping(*body_, true);
}

void Rigidbody::WakeUp() {
  if (body_) world_->SetSleeping(*body_, false);
}

// A body can exist while it is out of the world, so the pointer alone does not answer this.
bool Rigidbody::IsSimulated() const { return body_ && world_->InWorld(*body_); }

bool Rigidbody::IsSleeping() const { return body_ && world_->IsSleeping(*body_); }

}  // namespace engine
