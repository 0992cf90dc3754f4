/*
 * Copies the camera's facing onto this object in LateUpdate; without a camera the rotation stays
 * as it was.
 */
#include "TaskSystem/Demo/CanvasLookAt.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace TaskSystem::Demo {

void CanvasLookAt::LateUpdate() {
  const engine::Camera* cam = canvas ? canvas->worldCamera() : engine::Camera::main(runtime());
  if (!cam) return;
  const glm::vec3 here = transform().position();
  transform().LookAt(here + cam->transform().forward());
}

}  // namespace TaskSystem::Demo
