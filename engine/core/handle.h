#pragma once
// Weak reference to an Object. Reads as nullptr once its target is destroyed,
// so code that can outlive what it points at (tweens, routines, callbacks)
// checks Get() instead of holding a raw pointer that could dangle.

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}  // NOLINT: implicit by design

  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.Id()) {}  // NOLINT

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_{};
};

}  // namespace engine
