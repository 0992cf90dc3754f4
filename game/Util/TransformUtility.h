#pragma once
#include <vector>

namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Util {

class TransformUtility {
 public:
  // Among `cubes`, the nearest one to `from` (straight-line distance; the
  // earlier entry wins a tie) that is not the shooter's cube, lies beyond
  // z = 3.5 and has `from`'s number and fruit; nullptr when there is none.
  static Gameplay::Cube::CubeController* FindNearest(const std::vector<Gameplay::Cube::CubeController*>& cubes,
                                                     const Gameplay::Cube::CubeController& from);
  static constexpr float kMinTargetZ = 3.5f;
};

}  // namespace Brenvo::Util
