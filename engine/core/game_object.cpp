#include "engine/core/game_object.h"

#include "engine/core/runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this), sceneIndex_(runtime.activeScene()) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // A sub-tree skipped while it was inactive is redone when it comes back.
  if (active) {
    transform_.MarkChanged();
  } else {
    transform_.NoteChange();
  }
  OnHierarchyActivationMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActivationMaybeChanged(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now != wasActive) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  // Index loops: callbacks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // A callback further up may have flipped the state back; follow the truth.
    if (activeInHierarchy() != nowActive) return;
    Component* c = components_[i].get();
    if (nowActive) {
      ActivateComponent(c);
    } else {
      DeactivateComponent(c, /*objectDeactivated=*/true);
    }
  }
  for (std::size_t i = 0; i < transform_.children().size(); ++i) {
    GameObject& child = transform_.children()[i]->gameObject();
    if (child.activeSelf_) child.PropagateActivation(nowActive);
  }
}

void GameObject::ActivateComponent(Component* c) {
  if (c->destroying_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy() && !c->destroying_) {
    c->enabledCalled_ = true;
    runtime_.Register(c);
    c->OnEnable();
    if (!c->started_) runtime_.QueueStart(c);
  }
}

void GameObject::DeactivateComponent(Component* c, bool objectDeactivated) {
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    runtime_.Unregister(c);
    c->OnDisable();
  }
  // Deactivating the object stops the routines it owns; disabling only the
  // component does not.
  if (objectDeactivated) runtime_.scheduler().StopOwnedBy(c->Id());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  runtime_.objects().Add(*c);
  components_.push_back(std::move(component));
  ++runtime_.structureVersion_;
  transform_.NoteChange();
  if (activeInHierarchy()) ActivateComponent(c);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (Transform* child : transform_.children()) {
    GameObject& go = child->gameObject();
    if (go.name_ == name) return &go;
    if (GameObject* found = go.FindChild(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
