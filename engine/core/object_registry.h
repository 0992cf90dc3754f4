#pragma once
// The slot table behind weak handles, one per runtime. An object is listed
// when it joins its runtime (a GameObject at creation, a component when it is
// attached) and unlisted when it is deleted; a slot's generation changes each
// time it stops naming an object, so (slot, generation) never names two.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Runtime;

class ObjectRegistry {
 public:
  explicit ObjectRegistry(Runtime& runtime) : runtime_(runtime) { slots_.reserve(1024); }
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  Runtime& runtime() const { return runtime_; }

  // Lists an object that is not listed anywhere yet.
  void Add(Object& object);
  // Unlists it; handles to it read empty from now on.
  void Remove(Object& object);
  // Gives a listed object a new generation in its slot: handles taken before
  // read empty, handles taken after name it. For objects that are reused
  // instead of deleted (pooled copies).
  void Reissue(Object& object);

  // The live object with that id, or nullptr.
  Object* Resolve(ObjectId id) const {
    if (!id.IsValid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // Number of listed objects; tests use it to prove that nothing leaked.
  std::uint32_t LiveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static void NextGeneration(Slot& slot);

  Runtime& runtime_;
  std::vector<Slot> slots_{Slot{}};  // slot 0 is never handed out
  std::vector<std::uint32_t> free_;
  std::uint32_t live_ = 0;
};

}  // namespace engine
