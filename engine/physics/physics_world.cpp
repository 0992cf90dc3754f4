#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btMotionState.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Distance (world units) at which two solid boxes count as touching. Resting
// contacts hover around zero; the slop keeps them from flickering in and out.
constexpr float kTouchSlop = 0.01f;
// Damping is converted for this step length (the runtime's fixed delta).
constexpr float kNominalStep = 0.02f;
// Steps without a move after which a kinematic body counts as still: it stops
// waking what it touches (a lone collider becomes static again). A few steps,
// so that a tween that moves once a frame keeps it moving at any time scale.
constexpr std::uint64_t kStillSteps = 5;
// How far beyond a moved static's box sleeping bodies are woken.
constexpr float kWakeSlop = 0.05f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Per-second drag d as "v *= 1 / (1 + dt * d)" expressed as Bullet's
// per-second damping factor, so a step of kNominalStep matches exactly.
float BulletDamping(float drag) {
  if (drag <= 0.0f) return 0.0f;
  const float perStep = 1.0f / (1.0f + kNominalStep * drag);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / kNominalStep), 0.0f, 1.0f);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

glm::vec3 AxisFactors(unsigned constraints, unsigned fx, unsigned fy, unsigned fz) {
  return {(constraints & fx) ? 0.0f : 1.0f, (constraints & fy) ? 0.0f : 1.0f, (constraints & fz) ? 0.0f : 1.0f};
}

}  // namespace

enum class BodyKind { Static, Kinematic, Dynamic };

// Bullet calls a body's motion state after each step for the bodies it
// moved (the awake ones) and no others: that call is how the world learns,
// without looking at every body, which ones are awake. The pose itself is read
// from the body (the motion state's interpolated one may differ by rounding).
struct MoveWitness final : btMotionState {
  PhysicsBody* owner = nullptr;
  std::vector<PhysicsBody*>* moved = nullptr;
  void getWorldTransform(btTransform& pose) const override;
  void setWorldTransform(const btTransform&) override { moved->push_back(owner); }
};

// One collider's Bullet objects and the bookkeeping that mirrors game state.
// It watches its collider's transform: game code moving the object (or an
// ancestor), or changing its layer, puts it in the list of bodies the next
// step looks at, so a resting body costs nothing until then.
struct PhysicsBody final : TransformWatcher {
  PhysicsBody() : shape(btVector3(0.5f, 0.5f, 0.5f)), body(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape)) {}

  btBoxShape shape;
  btRigidBody body;
  MoveWitness witness;
  BoxCollider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  int slot = -1;
  // New each time the body enters the world, so a contact found before it
  // left (and maybe came back elsewhere) is told apart from its new life.
  std::uint32_t generation = 0;
  BodyKind kind = BodyKind::Static;
  bool movedStatic = false;  // a lone collider moved from step to step: kinematic while it moves
  bool everMoved = false;
  std::uint64_t lastMoveStep = 0;  // the step in which game code last moved it
  bool inWorld = false;
  int layer = 0;
  std::uint64_t syncedVersion = 0;
  glm::vec3 halfExtents{0.5f};
  glm::vec3 scaledCenter{0.0f};  // centre offset in world units, object frame
  // Accumulated until the next step.
  glm::vec3 linearDelta{0.0f};   // velocity change per second (force/m + acceleration)
  glm::vec3 torque{0.0f};        // N*m
  glm::vec3 angularAccel{0.0f};  // rad/s^2
  bool hasMovePosition = false, hasMoveRotation = false;
  glm::vec3 movePosition{0.0f};
  glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool writeBack = false;  // a kinematic move the transform must follow
  glm::vec3 preStepVelocity{0.0f};
  // The components were told the body is awake (it is in the awake list).
  bool toldAwake = false;
  bool queued = false;             // in the list of bodies with a move to apply
  std::uint64_t visitStamp = 0;    // the step that last pushed game state in
  std::uint64_t movedStamp = 0;    // the step in which Bullet last moved it
  // The last step in which it moved, was moved or re-inserted. A contact of
  // two bodies quiet in this step and the one before is what it was then.
  std::uint64_t lastBusy = 0;
  bool trigger = false;  // the collider's, as last configured
  bool touched = false;  // in the list of bodies game code changed
  std::vector<PhysicsBody*>* touchedList = nullptr;

  void TransformChanged() override {
    // An awake body is looked at in every step until it sleeps anyway.
    if (touched || !inWorld || toldAwake) return;
    touched = true;
    touchedList->push_back(this);
  }
};

void MoveWitness::getWorldTransform(btTransform& pose) const { pose = owner->body.getWorldTransform(); }

namespace {

PhysicsBody* RecordOf(const btCollisionObject* o) { return static_cast<PhysicsBody*>(o->getUserPointer()); }

// Decides which broadphase pairs are worth a narrow-phase test.
struct PairFilter final : btOverlapFilterCallback {
  const std::array<std::uint32_t, kLayerCount>* masks = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsBody* a = RecordOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsBody* b = RecordOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    if (((*masks)[a->layer] & (1u << b->layer)) == 0) return false;
    if (a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic) return true;
    const bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
    return trigger && (a->rigidbody || b->rigidbody);
  }
};

// Whether a body did nothing in the step just taken (`steps` counts it): a
// sleeping dynamic body, a still kinematic one, a static one not placed. A
// pair of two such bodies is not tested again, so Bullet loses its contact;
// an overlap of a trigger keeps what it was until a step in which one of
// them moves.
bool AtRest(const PhysicsBody* rec, std::uint64_t steps) {
  if (!rec) return false;
  if (rec->everMoved && rec->lastMoveStep + 1 == steps) return false;
  switch (rec->kind) {
    case BodyKind::Dynamic: return !rec->body.isActive();
    case BodyKind::Kinematic: return rec->body.getActivationState() == ISLAND_SLEEPING;
    case BodyKind::Static: return true;
  }
  return false;
}

// Wakes the dynamic bodies whose boxes come near `body`'s where it stands.
void WakeAround(btDiscreteDynamicsWorld& world, const btRigidBody& body) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!o->isStaticOrKinematicObject() && !o->isActive()) o->activate(true);
      return true;
    }
  } waker;
  btVector3 lo, hi;
  body.getCollisionShape()->getAabb(body.getWorldTransform(), lo, hi);
  const btVector3 slop(kWakeSlop, kWakeSlop, kWakeSlop);
  world.getBroadphase()->aabbTest(lo - slop, hi + slop, waker);
}

}  // namespace

struct PhysicsWorld::Impl {
  Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    layerMasks.fill(0xffffffffu);
    filter.masks = &layerMasks;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    slots.reserve(256);
    freeSlots.reserve(256);
    touching.reserve(512);
    scratch.reserve(512);
    enters.reserve(128);
    exits.reserve(128);
    kept.reserve(128);
    touchedBodies.reserve(256);
    kinematics.reserve(32);
    awake.reserve(256);
    moved.reserve(256);
    queuedMoves.reserve(64);
    visit.reserve(256);
    written.reserve(64);
    woke.reserve(256);
    slept.reserve(256);
    writes.reserve(256);
  }

  struct Pair {
    std::uint64_t key = 0;  // (trigger, slotA, slotB) with slotA < slotB
    int slotA = -1, slotB = -1;
    std::uint32_t generationA = 0, generationB = 0;  // of the bodies when found
    bool trigger = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from B towards A
  };

  BulletMemoryHook memory;  // first: before anything of Bullet is made
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  PresizedSolver solver;
  DynamicsWorld world;
  PairFilter filter;
  std::array<std::uint32_t, kLayerCount> layerMasks{};
  bool filtersDirty = false;
  std::vector<std::unique_ptr<PhysicsBody>> slots;  // owning; index = slot
  std::vector<int> freeSlots;
  std::vector<Pair> touching, scratch, enters, exits, kept;
  std::uint64_t steps = 0;
  std::uint32_t lastGeneration = 0;

  // What a step looks at. A body at rest (asleep, static, still) is looked
  // at only once its transform or layer has changed (its transform tells it);
  // the full step-1 work is done for awake, kinematic and just-moved bodies
  // alone, and poses are written back only for the bodies Bullet moved.
  std::vector<PhysicsBody*> touchedBodies;
  std::vector<PhysicsBody*> kinematics;
  bool kindsDirty = true;
  std::vector<PhysicsBody*> awake;    // dynamic bodies told they are awake
  std::vector<PhysicsBody*> moved;    // filled by Bullet during the step
  std::vector<PhysicsBody*> queuedMoves;  // MovePosition / MoveRotation to apply
  std::vector<PhysicsBody*> visit, written;
  struct Told {
    int slot = -1;
    std::uint32_t generation = 0;
  };
  std::vector<Told> woke, slept, writes;
  int visitedLastStep = 0, writtenLastStep = 0;
  std::uint64_t lastAnyBusy = 0;  // the last step in which any body was busy

  // Game code woke the body: its components hear of it at once, so that a
  // script asleep with its body runs again before the next step.
  void NoteAwake(PhysicsBody& rec);
  // Calls OnBodyWake or OnBodySleep on the body's active components.
  void Tell(const Told& who, bool wake);

  PhysicsBody* At(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(slot)].get() : nullptr;
  }
  // The body in `slot` if it is still the one a contact was found with.
  PhysicsBody* Live(int slot, std::uint32_t generation) const {
    PhysicsBody* rec = At(slot);
    return rec && rec->inWorld && rec->generation == generation ? rec : nullptr;
  }
};

void PhysicsWorld::Impl::NoteAwake(PhysicsBody& rec) {
  if (rec.toldAwake || !rec.inWorld || rec.kind != BodyKind::Dynamic || !rec.body.isActive()) return;
  rec.toldAwake = true;
  awake.push_back(&rec);
  Tell({rec.slot, rec.generation}, true);
}

void PhysicsWorld::Impl::Tell(const Told& who, bool wake) {
  PhysicsBody* rec = Live(who.slot, who.generation);
  if (!rec) return;
  GameObject& go = rec->collider->gameObject();
  const auto& components = go.components();
  for (std::size_t k = 0; k < components.size(); ++k) {
    Component* comp = components[k].get();
    if (go.IsBeingDestroyed() || !go.activeInHierarchy()) return;
    if (comp->IsBeingDestroyed() || !comp->isActiveAndEnabled()) continue;
    if (wake) {
      comp->OnBodyWake();
    } else {
      comp->OnBodySleep();
    }
  }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  // Friction and bounciness of a pair are the average of both sides. Bullet
  // reads these two from process-wide hooks (it has no per-world ones);
  // they are pure functions and the same for every world, so worlds side by
  // side agree on them. Set once: worlds made on several threads would
  // otherwise race writing them.
  static const bool hooked = [] {
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    return true;
  }();
  (void)hooked;
  impl_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world: cut their links so that they go quiet.
  for (auto& rec : impl_->slots) {
    if (!rec) continue;
    if (rec->inWorld) {
      impl_->world.removeRigidBody(&rec->body);
      if (rec->collider) rec->collider->transform().SetWatcher(nullptr);
    }
    if (rec->collider) {
      rec->collider->body_ = nullptr;
      rec->collider->world_ = nullptr;
    }
    if (rec->rigidbody) {
      rec->rigidbody->body_ = nullptr;
      rec->rigidbody->world_ = nullptr;
    }
  }
}

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld() { return std::make_unique<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  gravity_ = g;
  impl_->world.setGravity(ToBt(g));
  for (auto& rec : impl_->slots)
    if (rec && rec->rigidbody) RigidbodyChanged(*rec->rigidbody);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  assert(layerA >= 0 && layerA < kLayerCount && layerB >= 0 && layerB < kLayerCount && "layers are 0..31");
  auto set = [&](int a, int b) {
    if (collide) {
      impl_->layerMasks[static_cast<std::size_t>(a)] |= 1u << b;
    } else {
      impl_->layerMasks[static_cast<std::size_t>(a)] &= ~(1u << b);
    }
  };
  set(layerA, layerB);
  set(layerB, layerA);
  impl_->filtersDirty = true;
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return (impl_->layerMasks[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
}

PhysicsStats PhysicsWorld::stats() const {
  PhysicsStats s;
  for (const auto& rec : impl_->slots) {
    if (!rec || !rec->inWorld) continue;
    ++s.bodiesInWorld;
    if (rec->kind == BodyKind::Dynamic) ++s.dynamicBodies;
    if (rec->kind == BodyKind::Dynamic && rec->body.isActive()) ++s.awakeBodies;
    if (rec->kind == BodyKind::Kinematic && rec->body.getActivationState() != ISLAND_SLEEPING) ++s.movingKinematicBodies;
  }
  s.touchingPairs = static_cast<int>(impl_->touching.size());
  s.steps = impl_->steps;
  s.bodiesVisited = impl_->visitedLastStep;
  s.posesWritten = impl_->writtenLastStep;
  return s;
}

void PhysicsWorld::CloneInto(BulletBaseline& out) const {
  BulletBaseline::Impl& o = *out.impl_;
  o.world.setGravity(impl_->world.getGravity());
  for (const auto& recPtr : impl_->slots) {
    if (!recPtr || !recPtr->inWorld) continue;
    const PhysicsBody& rec = *recPtr;
    const btRigidBody& src = rec.body;
    auto shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    shape->setMargin(rec.shape.getMargin());
    shape->setImplicitShapeDimensions(rec.shape.getImplicitShapeDimensions());
    const btScalar mass = src.getInvMass() > 0 ? 1 / src.getInvMass() : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), src.getLocalInertia());
    info.m_startWorldTransform = src.getWorldTransform();
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(src.getCollisionFlags());
    body->setInterpolationWorldTransform(src.getInterpolationWorldTransform());
    body->setLinearVelocity(src.getLinearVelocity());
    body->setAngularVelocity(src.getAngularVelocity());
    body->setFriction(src.getFriction());
    body->setRestitution(src.getRestitution());
    body->setDamping(src.getLinearDamping(), src.getAngularDamping());
    body->setLinearFactor(src.getLinearFactor());
    body->setAngularFactor(src.getAngularFactor());
    body->setFlags(src.getFlags());
    body->setCcdMotionThreshold(src.getCcdMotionThreshold());
    body->setCcdSweptSphereRadius(src.getCcdSweptSphereRadius());
    body->setSleepingThresholds(src.getLinearSleepingThreshold(), src.getAngularSleepingThreshold());
    const int group = static_cast<int>(1u << rec.layer);
    const int mask = static_cast<int>(impl_->layerMasks[static_cast<std::size_t>(rec.layer)]);
    o.world.addRigidBody(body.get(), group, mask);
    body->setGravity(src.getGravity());
    body->forceActivationState(src.getActivationState());
    body->setDeactivationTime(src.getDeactivationTime());
    o.shapes.push_back(std::move(shape));
    o.bodies.push_back(std::move(body));
  }
}

// ---------------------------------------------------------------------------
// Records

namespace {

int ClampLayer(int layer) { return std::clamp(layer, 0, kLayerCount - 1); }

// Reads size and scale from the collider; true when the box changed.
bool UpdateShape(PhysicsBody& rec) {
  const BoxCollider& c = *rec.collider;
  const glm::vec3 scale = glm::abs(c.transform().lossyScale());
  const glm::vec3 half = glm::max(0.5f * c.size() * scale, glm::vec3(0.001f));
  const glm::vec3 center = c.center() * c.transform().lossyScale();
  const bool changed = half != rec.halfExtents || center != rec.scaledCenter;
  if (!changed) return false;
  rec.halfExtents = half;
  rec.scaledCenter = center;
  const float minHalf = std::min({half.x, half.y, half.z});
  const float margin = std::min(0.04f, 0.2f * minHalf);
  rec.shape.setMargin(margin);
  rec.shape.setImplicitShapeDimensions(ToBt(half) - btVector3(margin, margin, margin));
  return true;
}

btTransform PoseFromTransform(const PhysicsBody& rec) {
  const Transform& t = rec.collider->transform();
  const glm::quat rot = t.rotation();
  const glm::vec3 pos = t.position() + rot * rec.scaledCenter;
  return btTransform(ToBt(rot), ToBt(pos));
}

void WritePoseToTransform(PhysicsBody& rec) {
  const btTransform& w = rec.body.getWorldTransform();
  const glm::quat rot = ToGlm(w.getRotation());
  const glm::vec3 pos = ToGlm(w.getOrigin()) - rot * rec.scaledCenter;
  Transform& t = rec.collider->transform();
  t.SetPositionAndRotation(pos, rot);
  rec.syncedVersion = t.hierarchyVersion();
}

BodyKind DesiredKind(const PhysicsBody& rec) {
  if (rec.rigidbody) return rec.rigidbody->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  return rec.movedStatic ? BodyKind::Kinematic : BodyKind::Static;
}

}  // namespace

// Applies every setting of the collider and its Rigidbody to the Bullet body.
static void Configure(PhysicsBody& rec, const glm::vec3& gravity) {
  btRigidBody& b = rec.body;
  rec.kind = DesiredKind(rec);
  rec.layer = ClampLayer(rec.collider->gameObject().layer());
  rec.trigger = rec.collider->isTrigger();
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (rec.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.setFriction(rec.collider->friction());
  b.setRestitution(rec.collider->bounciness());
  b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (rec.kind == BodyKind::Dynamic) {
    const Rigidbody& rb = *rec.rigidbody;
    btVector3 inertia(0, 0, 0);
    rec.shape.calculateLocalInertia(rb.mass(), inertia);
    b.setMassProps(rb.mass(), inertia);
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    b.setDamping(BulletDamping(rb.drag()), BulletDamping(rb.angularDrag()));
    const unsigned c = rb.constraints();
    b.setLinearFactor(ToBt(AxisFactors(c, kFreezePositionX, kFreezePositionY, kFreezePositionZ)));
    b.setAngularFactor(ToBt(AxisFactors(c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ)));
    b.setGravity(rb.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    // Sweep fast bodies so that a thrown box never passes through another.
    const float minHalf = std::min({rec.halfExtents.x, rec.halfExtents.y, rec.halfExtents.z});
    b.setCcdMotionThreshold(minHalf);
    b.setCcdSweptSphereRadius(0.9f * minHalf);
    b.setSleepingThresholds(0.1f, 0.1f);
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
  } else {
    b.setMassProps(0, btVector3(0, 0, 0));
    if (rec.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else flags |= btCollisionObject::CF_STATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    b.setLinearFactor(btVector3(1, 1, 1));
    b.setAngularFactor(btVector3(1, 1, 1));
    b.setGravity(btVector3(0, 0, 0));
    b.setCcdMotionThreshold(0);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    if (rec.kind == BodyKind::Kinematic) b.forceActivationState(DISABLE_DEACTIVATION);
    else b.forceActivationState(ACTIVE_TAG);
  }
}

namespace {

void ClearMotion(PhysicsBody& rec) {
  rec.body.setLinearVelocity(btVector3(0, 0, 0));
  rec.body.setAngularVelocity(btVector3(0, 0, 0));
  rec.body.clearForces();
  rec.linearDelta = rec.torque = rec.angularAccel = glm::vec3(0.0f);
  rec.hasMovePosition = rec.hasMoveRotation = rec.writeBack = false;
  rec.preStepVelocity = glm::vec3(0.0f);
}

}  // namespace

void PhysicsWorld::AddCollider(BoxCollider& collider) {
  Impl& im = *impl_;
  PhysicsBody* rec = collider.body_;
  if (!rec) {
    int slot;
    if (!im.freeSlots.empty()) {
      slot = im.freeSlots.back();
      im.freeSlots.pop_back();
    } else {
      slot = static_cast<int>(im.slots.size());
      im.slots.push_back(nullptr);
    }
    im.slots[static_cast<std::size_t>(slot)] = std::make_unique<PhysicsBody>();
    rec = im.slots[static_cast<std::size_t>(slot)].get();
    rec->slot = slot;
    rec->collider = &collider;
    rec->body.setUserPointer(rec);
    rec->witness.owner = rec;
    rec->witness.moved = &im.moved;
    rec->touchedList = &im.touchedBodies;
    rec->body.setMotionState(&rec->witness);
    collider.body_ = rec;
    collider.world_ = this;
    if (Rigidbody* rb = collider.gameObject().GetComponent<Rigidbody>()) {
      rec->rigidbody = rb;
      rb->body_ = rec;
      rb->world_ = this;
    }
  }
  if (rec->inWorld) return;
  rec->movedStatic = rec->everMoved = false;  // a new placement starts at rest
  rec->halfExtents = glm::vec3(-1.0f);  // force a shape refresh
  UpdateShape(*rec);
  Configure(*rec, gravity_);
  const btTransform pose = PoseFromTransform(*rec);
  rec->body.setWorldTransform(pose);
  rec->body.setInterpolationWorldTransform(pose);
  rec->body.setCenterOfMassTransform(pose);
  ClearMotion(*rec);
  if (rec->rigidbody) {
    // A body starts at rest; values set while there was no body are dropped.
    rec->rigidbody->storedVelocity_ = rec->rigidbody->storedAngularVelocity_ = glm::vec3(0.0f);
  }
  rec->syncedVersion = collider.transform().hierarchyVersion();
  im.world.addRigidBody(&rec->body, 1, -1);
  rec->inWorld = true;
  // One collider per object: its transform has room for one watcher.
  assert(!collider.transform().watcher() && "one BoxCollider per object");
  collider.transform().SetWatcher(rec);
  if (++im.lastGeneration == 0) im.lastGeneration = 1;
  rec->generation = im.lastGeneration;
  im.kindsDirty = true;
  rec->lastBusy = im.lastAnyBusy = im.steps + 1;
  if (rec->kind == BodyKind::Dynamic) {
    rec->body.activate(true);
    im.NoteAwake(*rec);
  }
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
  PhysicsBody* rec = collider.body_;
  if (!rec || !rec->inWorld) return;
  impl_->world.removeRigidBody(&rec->body);
  rec->inWorld = false;
  collider.transform().SetWatcher(nullptr);
  ClearMotion(*rec);
  impl_->kindsDirty = true;
  if (rec->toldAwake) std::erase(impl_->awake, rec);
  if (rec->queued) std::erase(impl_->queuedMoves, rec);
  if (rec->touched) std::erase(impl_->touchedBodies, rec);
  rec->toldAwake = rec->queued = rec->touched = false;
  const int slot = rec->slot;
  std::erase_if(impl_->touching, [slot](const Impl::Pair& p) { return p.slotA == slot || p.slotB == slot; });
}

void PhysicsWorld::ReleaseCollider(BoxCollider& collider) {
  PhysicsBody* rec = collider.body_;
  if (!rec) return;
  RemoveCollider(collider);
  if (rec->rigidbody) {
    rec->rigidbody->body_ = nullptr;
    rec->rigidbody->world_ = nullptr;
  }
  collider.body_ = nullptr;
  collider.world_ = nullptr;
  const int slot = rec->slot;
  impl_->slots[static_cast<std::size_t>(slot)].reset();
  impl_->freeSlots.push_back(slot);
}

namespace {

// Takes the body out and puts it back so that Bullet re-reads its type and
// the pair filter sees it afresh. Contacts already known are kept.
void Refresh(btDiscreteDynamicsWorld& world, PhysicsBody& rec, const glm::vec3& gravity) {
  if (!rec.inWorld) {
    Configure(rec, gravity);
    return;
  }
  world.removeRigidBody(&rec.body);
  Configure(rec, gravity);
  world.addRigidBody(&rec.body, 1, -1);
  if (rec.kind == BodyKind::Dynamic) rec.body.activate(true);
}

}  // namespace

void PhysicsWorld::AttachRigidbody(Rigidbody& rigidbody) {
  if (rigidbody.body_) return;
  BoxCollider* collider = rigidbody.gameObject().GetComponent<BoxCollider>();
  if (!collider || !collider->body_) return;
  PhysicsBody& rec = *collider->body_;
  rec.rigidbody = &rigidbody;
  rigidbody.body_ = &rec;
  rigidbody.world_ = this;
  const btVector3 v = rec.body.getLinearVelocity();
  Refresh(impl_->world, rec, gravity_);
  rec.body.setLinearVelocity(v);
  impl_->kindsDirty = true;
  rec.lastBusy = impl_->lastAnyBusy = impl_->steps + 1;
  impl_->NoteAwake(rec);
}

void PhysicsWorld::DetachRigidbody(Rigidbody& rigidbody) {
  PhysicsBody* rec = rigidbody.body_;
  rigidbody.body_ = nullptr;
  rigidbody.world_ = nullptr;
  if (!rec) return;
  rec->rigidbody = nullptr;
  Refresh(impl_->world, *rec, gravity_);
  impl_->kindsDirty = true;
  rec->lastBusy = impl_->lastAnyBusy = impl_->steps + 1;
}

void PhysicsWorld::ColliderChanged(BoxCollider& collider) {
  PhysicsBody* rec = collider.body_;
  if (!rec) return;
  const bool shapeChanged = UpdateShape(*rec);
  const btVector3 v = rec->body.getLinearVelocity();
  const btVector3 w = rec->body.getAngularVelocity();
  const bool wasTrigger = (rec->body.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
  if (wasTrigger != collider.isTrigger() && rec->kind != BodyKind::Dynamic) {
    Refresh(impl_->world, *rec, gravity_);  // the pair filter depends on it
  } else {
    Configure(*rec, gravity_);
  }
  if (rec->kind == BodyKind::Dynamic) {
    rec->body.setLinearVelocity(v);
    rec->body.setAngularVelocity(w);
  }
  impl_->kindsDirty = true;
  rec->lastBusy = impl_->lastAnyBusy = impl_->steps + 1;
  impl_->NoteAwake(*rec);
  if (shapeChanged && rec->inWorld) {
    // The centre may have moved relative to the object: keep the object still.
    const btTransform pose = PoseFromTransform(*rec);
    rec->body.setWorldTransform(pose);
    rec->body.setInterpolationWorldTransform(pose);
    impl_->world.updateSingleAabb(&rec->body);
  }
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& rigidbody) {
  PhysicsBody* rec = rigidbody.body_;
  if (!rec) return;
  const btVector3 v = rec->body.getLinearVelocity();
  const btVector3 w = rec->body.getAngularVelocity();
  const BodyKind before = rec->kind;
  if (DesiredKind(*rec) != before) {
    Refresh(impl_->world, *rec, gravity_);
  } else {
    Configure(*rec, gravity_);
  }
  if (rec->kind == BodyKind::Dynamic) {
    // Frozen axes lose their velocity, as they would in a locked joint.
    rec->body.setLinearVelocity(v * rec->body.getLinearFactor());
    rec->body.setAngularVelocity(w * rec->body.getAngularFactor());
    if (rec->inWorld) rec->body.activate(true);
  }
  impl_->kindsDirty = true;
  rec->lastBusy = impl_->lastAnyBusy = impl_->steps + 1;
  impl_->NoteAwake(*rec);
}

// ---------------------------------------------------------------------------
// Motion

glm::vec3 PhysicsWorld::Velocity(const PhysicsBody& body) const {
  return body.inWorld ? ToGlm(body.body.getLinearVelocity()) : glm::vec3(0.0f);
}
glm::vec3 PhysicsWorld::AngularVelocity(const PhysicsBody& body) const {
  return body.inWorld ? ToGlm(body.body.getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(PhysicsBody& body, const glm::vec3& v) {
  if (!body.inWorld || body.kind != BodyKind::Dynamic) return;
  body.body.setLinearVelocity(ToBt(v) * body.body.getLinearFactor());
  if (v != glm::vec3(0.0f)) body.body.activate(true);
  impl_->NoteAwake(body);
}

void PhysicsWorld::SetAngularVelocity(PhysicsBody& body, const glm::vec3& w) {
  if (!body.inWorld || body.kind != BodyKind::Dynamic) return;
  body.body.setAngularVelocity(ToBt(w) * body.body.getAngularFactor());
  if (w != glm::vec3(0.0f)) body.body.activate(true);
  impl_->NoteAwake(body);
}

void PhysicsWorld::AddForce(PhysicsBody& body, const glm::vec3& force, ForceMode mode) {
  if (!body.inWorld || body.kind != BodyKind::Dynamic) return;
  const float invMass = body.body.getInvMass();
  switch (mode) {
    case ForceMode::Force: body.linearDelta += force * invMass; break;
    case ForceMode::Acceleration: body.linearDelta += force; break;
    case ForceMode::Impulse:
      body.body.setLinearVelocity(body.body.getLinearVelocity() + ToBt(force * invMass) * body.body.getLinearFactor());
      break;
    case ForceMode::VelocityChange:
      body.body.setLinearVelocity(body.body.getLinearVelocity() + ToBt(force) * body.body.getLinearFactor());
      break;
  }
  body.body.activate(true);
  impl_->NoteAwake(body);
}

void PhysicsWorld::AddTorque(PhysicsBody& body, const glm::vec3& torque, ForceMode mode) {
  if (!body.inWorld || body.kind != BodyKind::Dynamic) return;
  btRigidBody& b = body.body;
  switch (mode) {
    case ForceMode::Force: body.torque += torque; break;
    case ForceMode::Acceleration: body.angularAccel += torque; break;
    case ForceMode::Impulse:
      b.setAngularVelocity(b.getAngularVelocity() + (b.getInvInertiaTensorWorld() * ToBt(torque)) * b.getAngularFactor());
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * b.getAngularFactor());
      break;
  }
  b.activate(true);
  impl_->NoteAwake(body);
}

void PhysicsWorld::MovePosition(PhysicsBody& body, const glm::vec3& p) {
  body.hasMovePosition = true;
  body.movePosition = p;
  if (!body.queued) {
    body.queued = true;
    impl_->queuedMoves.push_back(&body);
  }
}

void PhysicsWorld::MoveRotation(PhysicsBody& body, const glm::quat& q) {
  body.hasMoveRotation = true;
  body.moveRotation = q;
  if (!body.queued) {
    body.queued = true;
    impl_->queuedMoves.push_back(&body);
  }
}

void PhysicsWorld::SetSleeping(PhysicsBody& body, bool sleep) {
  if (!body.inWorld || body.kind != BodyKind::Dynamic) return;
  if (sleep) {
    body.body.setLinearVelocity(btVector3(0, 0, 0));
    body.body.setAngularVelocity(btVector3(0, 0, 0));
    body.body.setActivationState(ISLAND_SLEEPING);
  } else {
    body.body.activate(true);
    impl_->NoteAwake(body);
  }
}

bool PhysicsWorld::InWorld(const PhysicsBody& body) const { return body.inWorld; }

bool PhysicsWorld::IsSleeping(const PhysicsBody& body) const {
  return body.inWorld && body.kind == BodyKind::Dynamic && !body.body.isActive();
}

// ---------------------------------------------------------------------------
// Queries

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                           std::uint32_t layerMask, bool hitTriggers) const {
  const float len = glm::length(direction);
  if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
  const glm::vec3 dir = direction / len;
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * reach);

  struct Callback final : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& f, const btVector3& t, std::uint32_t m, bool trig)
        : ClosestRayResultCallback(f, t), mask(m), triggers(trig) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const PhysicsBody* rec = RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (!rec || !rec->inWorld) return false;
      if ((mask & (1u << rec->layer)) == 0) return false;
      return triggers || !rec->collider->isTrigger();
    }
    std::uint32_t mask;
    bool triggers;
  } cb(from, to, layerMask, hitTriggers);

  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) {
    hit->collider = RecordOf(cb.m_collisionObject)->collider;
    hit->point = ToGlm(cb.m_hitPointWorld);
    hit->normal = ToGlm(cb.m_hitNormalWorld);
    hit->distance = cb.m_closestHitFraction * reach;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The step

void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0.0f)) return;
  Impl& im = *impl_;
  const std::uint64_t step = im.steps + 1;

  // 0. What this step must look at: the awake, the kinematic, those with a
  // move to apply, and the resting ones that game code moved or re-layered
  // (all of them when the layer matrix changed).
  if (im.kindsDirty) {
    im.kinematics.clear();
    for (auto& r : im.slots)
      if (r && r->inWorld && r->kind == BodyKind::Kinematic) im.kinematics.push_back(r.get());
    im.kindsDirty = false;
  }
  im.visit.clear();
  auto want = [&](PhysicsBody* rec) {
    if (!rec->inWorld || rec->visitStamp == step) return;
    rec->visitStamp = step;
    im.visit.push_back(rec);
  };
  if (im.filtersDirty)
    for (auto& r : im.slots)
      if (r) want(r.get());
  for (PhysicsBody* rec : im.touchedBodies) {
    rec->touched = false;
    want(rec);
  }
  im.touchedBodies.clear();
  for (PhysicsBody* rec : im.awake) want(rec);
  for (PhysicsBody* rec : im.kinematics) want(rec);
  for (PhysicsBody* rec : im.queuedMoves) {
    rec->queued = false;
    want(rec);
  }
  im.queuedMoves.clear();
  // In slot order, as a walk over every body would go: Bullet's own lists
  // (and so the solver's order) follow the order bodies are re-inserted in.
  const auto bySlot = [](const PhysicsBody* x, const PhysicsBody* y) { return x->slot < y->slot; };
  if (!std::is_sorted(im.visit.begin(), im.visit.end(), bySlot)) std::sort(im.visit.begin(), im.visit.end(), bySlot);
  im.visitedLastStep = static_cast<int>(im.visit.size());
  im.written.clear();

  // 1. Game code -> bodies.
  for (PhysicsBody* recPtr : im.visit) {
    PhysicsBody& rec = *recPtr;
    btRigidBody& b = rec.body;
    if (im.filtersDirty || ClampLayer(rec.collider->gameObject().layer()) != rec.layer) {
      Refresh(im.world, rec, gravity_);
      im.kindsDirty = true;
      rec.lastBusy = im.lastAnyBusy = step;
    }
    const Transform& t = rec.collider->transform();
    const std::uint64_t version = t.hierarchyVersion();
    bool moved = false;
    if (version != rec.syncedVersion) {
      moved = true;
      if (UpdateShape(rec)) {
        const btVector3 v = b.getLinearVelocity();
        const btVector3 w = b.getAngularVelocity();
        Configure(rec, gravity_);
        im.kindsDirty = true;
        if (rec.kind == BodyKind::Dynamic) {
          b.setLinearVelocity(v);
          b.setAngularVelocity(w);
        }
      }
      // A lone collider placed somewhere stays static: it is put where it now
      // stands and wakes what it leaves or meets. Moved again within a few
      // steps it is animated, and turns kinematic so that it pushes.
      const bool movingOn = rec.everMoved && im.steps - rec.lastMoveStep <= kStillSteps;
      if (rec.kind == BodyKind::Static && movingOn) {
        rec.movedStatic = true;
        Refresh(im.world, rec, gravity_);
        im.kindsDirty = true;
      }
      const btTransform pose = PoseFromTransform(rec);
      if (rec.kind == BodyKind::Static) {
        WakeAround(im.world, b);
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        im.world.updateSingleAabb(&b);
        WakeAround(im.world, b);
      } else {
        b.setWorldTransform(pose);
      }
      if (rec.kind == BodyKind::Dynamic) {
        // A teleport: no sweep from the old place, velocities kept.
        b.setInterpolationWorldTransform(pose);
        b.setCenterOfMassTransform(pose);
        b.activate(true);
      }
      rec.syncedVersion = version;
    }
    if (rec.hasMovePosition || rec.hasMoveRotation) {
      btTransform pose = b.getWorldTransform();
      const glm::quat rot = rec.hasMoveRotation ? rec.moveRotation : ToGlm(pose.getRotation());
      const glm::vec3 pos = rec.hasMovePosition ? rec.movePosition + rot * rec.scaledCenter
                                                : ToGlm(pose.getOrigin());
      pose = btTransform(ToBt(rot), ToBt(pos));
      b.setWorldTransform(pose);
      if (rec.kind == BodyKind::Dynamic) {
        b.setInterpolationWorldTransform(pose);
        b.setCenterOfMassTransform(pose);
        b.activate(true);
      }
      if (!rec.writeBack) im.written.push_back(&rec);
      rec.writeBack = true;
      rec.hasMovePosition = rec.hasMoveRotation = false;
      moved = true;
    }
    if (moved) {
      rec.lastBusy = im.lastAnyBusy = step;
      rec.everMoved = true;
      rec.lastMoveStep = im.steps;
      if (rec.kind == BodyKind::Kinematic && b.getActivationState() != DISABLE_DEACTIVATION)
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rec.kind == BodyKind::Kinematic && (!rec.everMoved || im.steps - rec.lastMoveStep > kStillSteps)) {
      // Still: an active kinematic body would wake everything it touches on
      // every step, so a resting board could never sleep.
      if (rec.movedStatic) {
        rec.movedStatic = false;
        Refresh(im.world, rec, gravity_);
        im.kindsDirty = true;
        rec.lastBusy = im.lastAnyBusy = step;
        b.setInterpolationWorldTransform(b.getWorldTransform());
      } else if (b.getActivationState() != ISLAND_SLEEPING) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(ISLAND_SLEEPING);
      }
    }
    if (rec.kind == BodyKind::Dynamic) {
      // Forces become velocity changes here so that spin can be clamped
      // before the step integrates it.
      if (rec.linearDelta != glm::vec3(0.0f)) {
        b.setLinearVelocity(b.getLinearVelocity() + ToBt(rec.linearDelta * dt) * b.getLinearFactor());
        rec.linearDelta = glm::vec3(0.0f);
      }
      if (rec.torque != glm::vec3(0.0f) || rec.angularAccel != glm::vec3(0.0f)) {
        const btVector3 dw = (b.getInvInertiaTensorWorld() * ToBt(rec.torque) + ToBt(rec.angularAccel)) * dt;
        b.setAngularVelocity(b.getAngularVelocity() + dw * b.getAngularFactor());
        rec.torque = rec.angularAccel = glm::vec3(0.0f);
      }
      const float maxW = rec.rigidbody->maxAngularVelocity();
      const btScalar w2 = b.getAngularVelocity().length2();
      if (w2 > maxW * maxW) b.setAngularVelocity(b.getAngularVelocity() * (maxW / std::sqrt(w2)));
    }
    rec.preStepVelocity = ToGlm(b.getLinearVelocity());
  }
  im.filtersDirty = false;

  // 2. Simulate exactly one step of dt.
  im.moved.clear();
  im.world.stepSimulation(dt, 1, dt);
  ++im.steps;

  // Bullet moved the awake bodies (their motion states were called): those
  // not told yet woke in the step. Told ones it left alone fell asleep, with
  // their velocities zeroed: that is what they had before any later step.
  im.woke.clear();
  im.slept.clear();
  for (PhysicsBody* rec : im.moved) {
    rec->movedStamp = rec->lastBusy = im.lastAnyBusy = step;
    if (!rec->toldAwake && rec->inWorld && rec->kind == BodyKind::Dynamic) {
      rec->toldAwake = true;
      im.awake.push_back(rec);
      im.woke.push_back({rec->slot, rec->generation});
    }
    if (!rec->writeBack) im.written.push_back(rec);
  }
  std::erase_if(im.awake, [&](PhysicsBody* rec) {
    if (rec->movedStamp == step) return false;
    if (rec->kind == BodyKind::Dynamic && rec->body.isActive()) return false;
    rec->toldAwake = false;
    rec->preStepVelocity = ToGlm(rec->body.getLinearVelocity());
    if (rec->kind == BodyKind::Dynamic) im.slept.push_back({rec->slot, rec->generation});
    return true;
  });
  if (!std::is_sorted(im.written.begin(), im.written.end(), bySlot)) std::sort(im.written.begin(), im.written.end(), bySlot);
  im.writtenLastStep = static_cast<int>(im.written.size());
  // Poses still stand where they were: a script woken here (a trail) sees
  // where its body rested. Its callbacks may take bodies out of the world.
  im.writes.clear();
  for (PhysicsBody* rec : im.written) im.writes.push_back({rec->slot, rec->generation});
  for (std::size_t k = 0; k < im.woke.size(); ++k) im.Tell(im.woke[k], true);

  // 3. Bodies -> transforms.
  for (const Impl::Told& w : im.writes) {
    PhysicsBody* recPtr = im.Live(w.slot, w.generation);
    if (!recPtr) continue;
    PhysicsBody& rec = *recPtr;
    if (rec.kind == BodyKind::Dynamic) {
      btRigidBody& b = rec.body;
      const float maxW = rec.rigidbody->maxAngularVelocity();
      const btScalar w2 = b.getAngularVelocity().length2();
      if (w2 > maxW * maxW) b.setAngularVelocity(b.getAngularVelocity() * (maxW / std::sqrt(w2)));
      if (b.isActive() || rec.writeBack) WritePoseToTransform(rec);
    } else if (rec.writeBack) {
      WritePoseToTransform(rec);
    }
    rec.writeBack = false;
  }

  // 4. Contacts: gather, compare with the previous step, dispatch. When no
  // body moved in this step or the last, every contact is as it was.
  im.enters.clear();
  im.exits.clear();
  if (im.lastAnyBusy + 1 >= step) {
    im.scratch.clear();
    const int manifolds = im.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
      const int n = m->getNumContacts();
      if (n == 0) continue;
      PhysicsBody* a = RecordOf(m->getBody0());
      PhysicsBody* b = RecordOf(m->getBody1());
      if (!a || !b || !a->inWorld || !b->inWorld) continue;
      const bool trigger = a->trigger || b->trigger;
      if (a->lastBusy + 1 < step && b->lastBusy + 1 < step) {
        // Neither body moved in this step or the last: the contact is as the
        // last step found it (touching then, or not).
        const int lo = std::min(a->slot, b->slot), hi = std::max(a->slot, b->slot);
        const std::uint64_t key = (static_cast<std::uint64_t>(trigger) << 63) | (static_cast<std::uint64_t>(lo) << 32) |
                                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi));
        const auto it = std::lower_bound(im.touching.begin(), im.touching.end(), key,
                                         [](const Impl::Pair& x, std::uint64_t k) { return x.key < k; });
        if (it != im.touching.end() && it->key == key) im.scratch.push_back(*it);
        continue;
      }
      const bool reportable = a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic ||
                              (trigger && (a->rigidbody || b->rigidbody));
      if (!reportable) continue;
      // Touching: a point within the slop, or one the solver pushed on. The
      // latter catches swept (predictive) contacts of fast bodies, which are
      // recorded at the gap they had before the step closed it.
      int best = 0;
      bool pushed = false;
      for (int k = 0; k < n; ++k) {
        const btManifoldPoint& q = m->getContactPoint(k);
        if (q.getDistance() < m->getContactPoint(best).getDistance()) best = k;
        pushed = pushed || (!trigger && q.getAppliedImpulse() > 0.0f);
      }
      const btManifoldPoint& pt = m->getContactPoint(best);
      if (pt.getDistance() > (trigger ? 0.0f : kTouchSlop) && !pushed) continue;
      Impl::Pair p;
      p.trigger = trigger;
      glm::vec3 normalB = ToGlm(pt.m_normalWorldOnB);  // points from body1 towards body0
      p.point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
      if (a->slot < b->slot) {
        p.slotA = a->slot;
        p.slotB = b->slot;
        p.generationA = a->generation;
        p.generationB = b->generation;
        p.normal = normalB;
      } else {
        p.slotA = b->slot;
        p.slotB = a->slot;
        p.generationA = b->generation;
        p.generationB = a->generation;
        p.normal = -normalB;
      }
      p.key = (static_cast<std::uint64_t>(trigger) << 63) | (static_cast<std::uint64_t>(p.slotA) << 32) |
              static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.slotB));
      im.scratch.push_back(p);
    }
    auto byKey = [](const Impl::Pair& x, const Impl::Pair& y) { return x.key < y.key; };
    std::sort(im.scratch.begin(), im.scratch.end(), byKey);
    im.scratch.erase(std::unique(im.scratch.begin(), im.scratch.end(),
                                 [](const Impl::Pair& x, const Impl::Pair& y) { return x.key == y.key; }),
                     im.scratch.end());

    im.enters.clear();
    im.exits.clear();
    {
      std::size_t i = 0, j = 0;
      while (i < im.scratch.size() || j < im.touching.size()) {
        if (j == im.touching.size() || (i < im.scratch.size() && im.scratch[i].key < im.touching[j].key)) {
          im.enters.push_back(im.scratch[i++]);
        } else if (i == im.scratch.size() || im.touching[j].key < im.scratch[i].key) {
          const Impl::Pair& gone = im.touching[j];
          if (gone.trigger && AtRest(im.At(gone.slotA), im.steps) && AtRest(im.At(gone.slotB), im.steps)) {
            im.kept.push_back(gone);
          } else if (gone.trigger) {
            im.exits.push_back(gone);
          }
          ++j;
        } else {
          ++i;
          ++j;
        }
      }
    }
    if (!im.kept.empty()) {
      im.scratch.insert(im.scratch.end(), im.kept.begin(), im.kept.end());
      std::sort(im.scratch.begin(), im.scratch.end(), byKey);
      im.kept.clear();
    }
    im.touching.swap(im.scratch);
  }

  enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
  auto deliver = [&](const Impl::Pair& p, bool selfIsA, Kind kind) {
    // An earlier callback may have taken either body out of the world, and
    // maybe put it back elsewhere (a pool return): then the pair is stale.
    PhysicsBody* a = im.Live(p.slotA, p.generationA);
    PhysicsBody* b = im.Live(p.slotB, p.generationB);
    if (!a || !b) return;
    PhysicsBody* self = selfIsA ? a : b;
    PhysicsBody* other = selfIsA ? b : a;
    GameObject& go = self->collider->gameObject();
    Collision c;
    c.other = Handle<GameObject>(&other->collider->gameObject());
    c.point = p.point;
    c.normal = selfIsA ? p.normal : -p.normal;
    c.relativeVelocity = self->preStepVelocity - other->preStepVelocity;
    const auto& components = go.components();
    for (std::size_t k = 0; k < components.size(); ++k) {
      Component* comp = components[k].get();
      if (go.IsBeingDestroyed() || !go.activeInHierarchy()) return;
      if (comp->IsBeingDestroyed() || !comp->isActiveAndEnabled()) continue;
      switch (kind) {
        case Kind::CollisionEnter: comp->OnCollisionEnter(c); break;
        case Kind::TriggerEnter: comp->OnTriggerEnter(c); break;
        case Kind::TriggerExit: comp->OnTriggerExit(c); break;
      }
    }
  };
  // Index loops: callbacks never touch these lists, but may deactivate bodies.
  for (std::size_t k = 0; k < im.exits.size(); ++k) {
    const Impl::Pair p = im.exits[k];
    deliver(p, true, Kind::TriggerExit);
    deliver(p, false, Kind::TriggerExit);
  }
  for (std::size_t k = 0; k < im.enters.size(); ++k) {
    const Impl::Pair p = im.enters[k];
    const Kind kind = p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
    deliver(p, true, kind);
    deliver(p, false, kind);
  }
  // After the contacts, which judged the step by what the bodies had before it.
  for (std::size_t k = 0; k < im.slept.size(); ++k) im.Tell(im.slept[k], false);
}

}  // namespace engine
