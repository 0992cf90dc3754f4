#pragma once
// A scene object: a name, a transform, activation and the components it owns.
// Create objects with Runtime::CreateObject and remove them with
// Runtime::Destroy (applied at the end of the frame).

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Runtime;

class GameObject final : public Object {
 public:
  GameObject(Runtime& runtime, std::string name);
  ~GameObject() override;

  Runtime& runtime() const { return runtime_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (TransformWatcher* w = transform_.watcher()) w->TransformChanged();
  }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsBeingDestroyed() const { return destroying_; }
  // Build index of the scene that owns the object; -1 once it survives loads.
  int sceneIndex() const { return sceneIndex_; }

  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if constexpr (std::is_final_v<T>) {
        // Nothing derives from a final type: comparing the exact type is the
        // same test, without a walk of the class tree (layout asks often).
        const Component& component = *c;
        if (typeid(component) == typeid(T) && !c->destroying_) return static_cast<T*>(c.get());
      } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  }
  // Depth first, this object first; inactive children only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a descendant by name (depth first), or nullptr.
  GameObject* FindChild(std::string_view name) const;

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  // Runs Awake/OnEnable/OnDisable on the subtree after a possible change of
  // activeInHierarchy (SetActive, re-parenting).
  void OnHierarchyActivationMaybeChanged(bool wasActive);
  void PropagateActivation(bool nowActive);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c, bool objectDeactivated);

  Runtime& runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  int sceneIndex_ = 0;
};

}  // namespace engine
