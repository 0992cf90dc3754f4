#pragma once
// One timed look at a target, played in turn by CameraManager::Show.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {

struct QueuedShow {
  QueuedShow(engine::Transform* target, glm::vec3 cameraOffset, float seconds, float smooth)
      : t(target ? engine::Handle<engine::GameObject>(&target->gameObject()) : engine::Handle<engine::GameObject>()),
        offset(cameraOffset),
        duration(seconds),
        smoothSpeed(smooth) {}

  engine::Handle<engine::GameObject> t;  // what to look at; reads empty once gone
  glm::vec3 offset;                      // camera position relative to t
  float duration;                        // seconds of game time before the next show
  float smoothSpeed;                     // follow speed during this show
};

}  // namespace Brenvo::Managers
