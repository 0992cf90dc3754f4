/*
 * Deleting an object unlists it, so its handles read empty.
 */
#include "engine/core/object.h"

#include "engine/core/object_registry.h"

namespace engine {

Object::~Object() {
  if (registry_) registry_->Remove(*this);
}

}  // namespace engine
