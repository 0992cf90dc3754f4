#pragma once
// Builds the game scene (build index 1): the root object with the game
// manager and its managers, the tutorial overlay, and (later) the level.
#include "Scenes/GameSceneDef.h"

namespace engine {
class Runtime;
}

namespace Brenvo::Scenes {

class GameScene {
 public:
  static constexpr int kBuildIndex = 1;
  static void Build(engine::Runtime& runtime, const GameSceneDef& def = {});
};

}  // namespace Brenvo::Scenes
