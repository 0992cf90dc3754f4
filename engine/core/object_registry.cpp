/*
 * Hands out slots for objects and changes a slot's generation whenever older ids must stop
 * matching. Add reuses freed slots before growing the table; Remove frees one; Reissue keeps the
 * slot but renews the id.
 */
#include "engine/core/object_registry.h"

#include <cassert>

namespace engine {

void ObjectRegistry::NextGeneration(Slot& slot) {
  // Skip generation 0 on wrap-around: it means "no object".
  if (++slot.generation == 0) slot.generation = 1;
}

void ObjectRegistry::Add(Object& object) {
  assert(!object.registry_ && "an object joins one runtime, once");
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].object = &object;
  object.id_ = ObjectId{index, slots_[index].generation};
  object.registry_ = this;
  ++live_;
}

void ObjectRegistry::Remove(Object& object) {
  assert(object.registry_ == this && "unlisted from the registry that listed it");
  Slot& slot = slots_[object.id_.index];
  slot.object = nullptr;
  // Old handles fail on this change even after reuse: once (5, 1) is removed, the slot's next
  // object is (5, 2).
  NextGeneration(slot);
  free_.push_back(object.id_.index);
  object.registry_ = nullptr;
  // Cleared last, since the steps above read the index from it.
  object.id_ = {};
  --live_;
}

void ObjectRegistry::Reissue(Object& object) {
  assert(object.registry_ == this && "reissued by the registry that listed it");
  Slot& slot = slots_[object.id_.index];
  NextGeneration(slot);
  object.id_.generation = slot.generation;
}

}  // namespace engine
