#include "TaskSystem/Demo/TransformChildExtensions.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {

// Index loops: a child's OnEnable/OnDisable must not re-parent siblings, but
// a copy would cost an allocation per call.
void TransformChildExtensions::CloseChilds(engine::Transform& transform) {
  for (std::size_t i = 0; i < transform.childCount(); ++i) transform.GetChild(i)->gameObject().SetActive(false);
}

void TransformChildExtensions::OpenChilds(engine::Transform& transform) {
  for (std::size_t i = 0; i < transform.childCount(); ++i) transform.GetChild(i)->gameObject().SetActive(true);
}

}  // namespace TaskSystem::Demo
