#include "TaskSystem/Demo/CameraFinder.h"

#include "TaskSystem/IdleGameManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace TaskSystem::Demo {

void CameraFinder::Awake() {
  if (!canvas) canvas = gameObject().GetComponent<engine::ui::Canvas>();
  IdleGameManager* manager = IdleGameManager::instance();
  if (!canvas || !manager) {
    // Set-up order: the manager is placed before the canvases that need it.
    engine::Log::Warning("CameraFinder on {}: no canvas or no IdleGameManager", gameObject().name());
    return;
  }
  canvas->SetWorldCamera(manager->cam);
}

}  // namespace TaskSystem::Demo
