#pragma once
// Base of every engine object that can be referred to by a weak handle
// (scene objects and their components). Objects register themselves in a
// slot table at construction; a handle stores (slot, generation) and reads
// empty as soon as the object is gone, even if the slot was reused since.

#include <cstdint>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool IsValid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  // Looks a live object up by id; nullptr when it has been destroyed.
  static Object* Resolve(ObjectId id);
  // Number of live objects; tests use it to prove that nothing leaked.
  static std::uint32_t LiveCount();

 private:
  ObjectId id_;
};

}  // namespace engine
