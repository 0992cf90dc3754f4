#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// World values are derived from the parent chain on demand. Euler angles are
// in degrees and applied Z, then X, then Y (roll, pitch, yaw), with +Y up,
// +Z forward and a left-handed frame, as level data and tweens expect.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Told when the transform it watches, or one of that transform's ancestors,
// moves, turns or scales, and when its object's layer changes: a system that
// mirrors resting objects (physics) hears of game code changing them instead
// of looking at each one every step. Called from inside the change, so it
// must only take note.
class TransformWatcher {
 public:
  virtual void TransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Room for `count` children, for a parent whose children come and go in play.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  Transform& root();

  // Keeps the world pose when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // One change (one version step) for both; the parent's pose is read once.
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  void Translate(const glm::vec3& worldDelta);
  void Rotate(const glm::vec3& eulerDegrees);  // in local space
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

  // Cached until this transform or an ancestor changes (hierarchyVersion).
  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  // Changes whenever this transform or any ancestor changes, so systems that
  // mirror transforms (physics) can tell whether game code moved an object.
  std::uint64_t hierarchyVersion() const;

  // Change marks, for a system that keeps work done on a sub-tree (the UI's
  // layout) and redoes it only where something changed. MarkChanged flags
  // this node (its sub-tree must be redone) and marks each ancestor as having
  // a changed descendant; the walk up stops at an ancestor already marked, so
  // a burst of marks in one sub-tree costs one short walk. Re-parenting (the
  // node), activation and destroying a component mark on their own;
  // components whose settings shape a sub-tree mark when they wake and when
  // those settings change.
  // The one consumer clears the marks of what it has walked.
  void MarkChanged();
  bool changedSelf() const { return (changeMarks_ & kChangedSelf) != 0; }
  bool changedBelow() const { return (changeMarks_ & kChangedBelow) != 0; }
  void ClearChangeMarks() { changeMarks_ = 0; }
  // Something this node shows changed that leaves every sub-tree's shape as
  // it was (a colour, a text, a move): only Runtime::changeCount goes up.
  // Marks do too, and so do deactivation, sibling order, a removed child, a
  // component added, enabled or disabled, and moves of nodes that
  // SetNotesMoves.
  void NoteChange();
  // Moves, turns and scales of this node are noted (UI elements: a tween's
  // step is a change the screen shows).
  void SetNotesMoves(bool on) { notesMoves_ = on; }

  // One watcher per transform (nullptr: none). Each node counts the watched
  // nodes of its sub-tree, so a change with none below costs one test.
  void SetWatcher(TransformWatcher* watcher);
  TransformWatcher* watcher() const { return watcher_; }

  // Conversions between quaternions and the Euler convention above.
  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class Runtime;
  void Touch();
  void DetachFromParent();
  void AddWatchedToAncestors(std::int64_t delta);
  void MarkVersionStale();
  void NotifyWatchers() const;

  static constexpr std::uint8_t kChangedSelf = 1, kChangedBelow = 2;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
  // hierarchyVersion, kept until this node or an ancestor changes. A stale
  // node's descendants are all stale too (a node is made fresh only after its
  // parent), so marking stops at the first one already marked.
  mutable std::uint64_t hierarchyVersion_ = 0;
  mutable bool versionStale_ = true;
  std::uint8_t changeMarks_ = kChangedSelf;  // new: nothing has seen it yet
  bool notesMoves_ = false;
  TransformWatcher* watcher_ = nullptr;
  std::uint32_t watchedBelow_ = 0;  // watched nodes in this sub-tree, itself included
  // The world matrix and its inverse, with the hierarchyVersion they were made at.
  mutable glm::mat4 world_{1.0f}, inverseWorld_{1.0f};
  mutable std::uint64_t worldVersion_ = ~std::uint64_t{0}, inverseVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
