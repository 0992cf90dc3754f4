#pragma once
// Turns its object to face the same way as the camera of its world canvas
// (looking at its own position plus the camera's forward), after every
// per-frame update, so a label over the world always reads square on.
#include "engine/core/component.h"

namespace engine::ui {
class Canvas;
}

namespace TaskSystem::Demo {

class CanvasLookAt : public engine::Component {
 public:
  CanvasLookAt() { WantsUpdates(engine::kLateUpdate); }

  engine::ui::Canvas* canvas = nullptr;  // its camera (the main camera when unset) is the one faced

  void LateUpdate() override;
};

}  // namespace TaskSystem::Demo
