/*
 * Keeps a tree of local poses and derives world poses from the parent chain when asked. A setter
 * that alters a value ends in Touch, which takes a new number from the runtime's counter, marks
 * the sub-tree's versions stale and tells its watchers. The matrix getters rebuild when
 * hierarchyVersion differs from the number their cached matrix was made at. World setters convert
 * into the parent's space and go through the local ones. SetParent keeps child lists, watcher
 * counts, versions and change marks in step while a node moves within the tree.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
// Brings an angle into the range from 0 to just under 360: -30 becomes 330 and 725 becomes 5. fmod
// keeps the sign of its input, hence the added turn.
float NormalizeDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Snap values that are 360 within float noise back to 0.
  if (a >= 359.9999f) a = 0;
  return a;
}
}  // namespace

void Transform::Touch() {
  // One counter serves the whole runtime, so the new number exceeds those handed out earlier and
  // the maximum that hierarchyVersion takes over the chain is sure to change.
  version_ = ++owner_.runtime().transformVersion_;
  MarkVersionStale();
  if (notesMoves_) NoteChange();
  if (watchedBelow_ != 0) NotifyWatchers();
}

void Transform::NotifyWatchers() const {
  if (watcher_) watcher_->TransformChanged();
  // A watched node with nothing watched below it (a cube's body, with its
  // badge, labels and trail under it) is not walked.
  if (watchedBelow_ == (watcher_ ? 1u : 0u)) return;
  for (const Transform* child : children_)
    if (child->watchedBelow_ != 0) child->NotifyWatchers();
}

void Transform::AddWatchedToAncestors(std::int64_t delta) {
  for (Transform* p = parent_; p; p = p->parent_)
    p->watchedBelow_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(p->watchedBelow_) + delta);
}

void Transform::SetWatcher(TransformWatcher* watcher) {
  if ((watcher_ != nullptr) != (watcher != nullptr)) {
    const std::int64_t delta = watcher ? 1 : -1;
    watchedBelow_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(watchedBelow_) + delta);
    AddWatchedToAncestors(delta);
  }
  watcher_ = watcher;
}

void Transform::NoteChange() { ++owner_.runtime().changeCount_; }

void Transform::MarkChanged() {
  changeMarks_ |= kChangedSelf;
  ++owner_.runtime().changeCount_;
  // Stopping early relies on each ancestor of a marked node being marked as well. Clearing an
  // ancestor but leaving a kChangedBelow node under it would keep later marks from reaching that
  // ancestor.
  for (Transform* p = parent_; p && !(p->changeMarks_ & kChangedBelow); p = p->parent_) p->changeMarks_ |= kChangedBelow;
}

void Transform::MarkVersionStale() {
  if (versionStale_) return;
  versionStale_ = true;
  for (Transform* child : children_) child->MarkVersionStale();
}

std::uint64_t Transform::hierarchyVersion() const {
  if (versionStale_) {
    // With an own version of 7 and a parent at 12 the result is 12. The call refreshes the parent
    // before this node is marked fresh, which the early return in MarkVersionStale depends on.
    hierarchyVersion_ = parent_ ? std::max(version_, parent_->hierarchyVersion()) : version_;
    versionStale_ = false;
  }
  return hierarchyVersion_;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  // Must run while parent_ is still set, since the walk up starts there.
  if (watchedBelow_ != 0) AddWatchedToAncestors(-static_cast<std::int64_t>(watchedBelow_));
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

// A transform counts as a child of itself, so SetParent also refuses a node as its own parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refuse cycles: a caller asked to parent an object below itself.
  if (parent && parent->IsChildOf(*this)) return;
  // Pose, activity and scene are read before the links change, because afterwards they would come
  // from the new parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  const bool wasRoot = parent_ == nullptr;
  // The object keeps belonging to the scene (or the persistent set) it was in.
  const int sceneIndex = root().gameObject().sceneIndex();
  if (parent_) parent_->NoteChange();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkVersionStale();
  if (watchedBelow_ != 0) AddWatchedToAncestors(watchedBelow_);
  ++owner_.runtime().structureVersion_;
  MarkChanged();
  owner_.runtime().OnRootChanged(&owner_, wasRoot, parent_ == nullptr, sceneIndex);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides per axis: a world scale of 6 under a parent scale of 2 gives 3. On an axis where the
    // parent's scale is zero, the world value is kept as the local one.
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
  }
  // Needed even after the setters above: they skip equal values, localScale_ is written directly,
  // and a new parent can alter the world pose while the local one stays.
  Touch();
  owner_.OnHierarchyActivationMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the node is taken out: of four children, index 4 or 99 becomes 3, the end.
  // SetAsLastSibling relies on this, as it passes the count from before the removal.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  ++owner_.runtime().structureVersion_;
  NoteChange();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Writing the value a transform already holds changes nothing, so it leaves
// the version alone: caches of world matrices stay valid and a placed static
// collider is not taken for a moving one by code that sets its pose each frame.
void Transform::SetLocalPosition(const glm::vec3& p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  const glm::quat n = glm::normalize(q);
  // q and -q turn alike but compare unequal, so swapping them counts as a change.
  if (n == localRotation_) return;
  localRotation_ = n;
  Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  if (s == localScale_) return;
  localScale_ = s;
  Touch();
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m = Ry * Rx * Rz; m[col][row] in glm.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin yields -90 to 90 degrees, so angles may read back in another form: (120, 0, 0) returns as
  // about (60, 180, 180).
  float x = std::asin(sx);
  float y, z;
  // Within about a quarter degree of straight up or down, cos x nears zero and both atan2 calls
  // would work on noise.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold all yaw-roll into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    // Only yaw minus roll matters at x = 90: (90, 30, 10) reads back as about (90, 20, 0).
    z = 0;
  }
  return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
  const std::uint64_t v = hierarchyVersion();
  if (v != worldVersion_) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldVersion_ = v;
  }
  return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  const std::uint64_t v = hierarchyVersion();
  if (v != inverseVersion_) {
    inverseWorld_ = glm::inverse(localToWorldMatrix());
    inverseVersion_ = v;
  }
  return inverseWorld_;
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  // A per-axis product that ignores rotation; under a turned parent with uneven scale it can
  // differ from what the matrix does.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  if (!parent_) {
    SetLocalPositionAndRotation(p, q);
    return;
  }
  SetLocalPositionAndRotation(glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)),
                              glm::inverse(parent_->rotation()) * q);
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  const glm::quat n = glm::normalize(q);
  if (p == localPosition_ && n == localRotation_) return;
  localPosition_ = p;
  localRotation_ = n;
  Touch();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
// Multiplying on the right turns about the node's own axes; on the left it would turn about the
// parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // A target at the node's own position gives no direction to normalise, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  // glm::quatLookAtLH builds a rotation whose +Z looks along dir.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Rotation only: unlike TransformPoint, neither position nor scale enters, so a direction keeps
// its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

}  // namespace engine
