#pragma once
// The pyramid's head. It could follow a cube with its gaze; the game never
// gives it a target, so it holds still.
#include "engine/core/component.h"

namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Gameplay {

class TrackerEye : public engine::Component {
 public:
  static thread_local Cube::CubeController* target;
  static void SetTarget(Cube::CubeController*) {}
  static void ResetTarget() { target = nullptr; }
};

}  // namespace Brenvo::Gameplay
