#pragma once
// Base of every engine object that can be referred to by a weak handle
// (scene objects and their components). Each runtime lists its objects in
// its ObjectRegistry; a handle stores (registry, slot, generation) and reads
// empty as soon as the object is gone, even if the slot was reused since.

#include <cstdint>

namespace engine {

class ObjectRegistry;

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool IsValid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Invalid until the object has joined a runtime.
  ObjectId Id() const { return id_; }
  // The registry of the runtime the object belongs to; nullptr until it joins.
  ObjectRegistry* registry() const { return registry_; }

 private:
  friend class ObjectRegistry;
  ObjectId id_;
  ObjectRegistry* registry_ = nullptr;
};

}  // namespace engine
