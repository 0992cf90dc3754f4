#pragma once
// Weak reference to an Object. Reads as nullptr once its target is destroyed
// (or, for a pooled object, once it was given back to its pool), so code that
// can outlive what it points at (tweens, routines, callbacks) checks Get()
// instead of holding a raw pointer that could dangle. A handle must not
// outlive the runtime of its target.

#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/object_registry.h"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target)  // NOLINT: implicit by design
      : registry_(target ? static_cast<const Object*>(target)->registry() : nullptr),
        id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : registry_(other.registry()), id_(other.Id()) {}  // NOLINT

  T* Get() const { return registry_ ? static_cast<T*>(registry_->Resolve(id_)) : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  ObjectRegistry* registry() const { return registry_; }
  void Reset() {
    registry_ = nullptr;
    id_ = {};
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_ && a.registry_ == b.registry_; }

 private:
  ObjectRegistry* registry_ = nullptr;
  ObjectId id_{};
};

}  // namespace engine
