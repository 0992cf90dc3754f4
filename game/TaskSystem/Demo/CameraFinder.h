#pragma once
// Hands the island's camera to a world-space canvas when it is created, so
// the canvas projects through the island's camera rather than whichever is
// main. IdleGameManager must exist first.
#include "engine/core/component.h"

namespace engine::ui {
class Canvas;
}

namespace TaskSystem::Demo {

class CameraFinder : public engine::Component {
 public:
  engine::ui::Canvas* canvas = nullptr;  // empty: the canvas on this object

  void Awake() override;
};

}  // namespace TaskSystem::Demo
