#pragma once
// Builds the hub scene (build index 0): islands on the sea under a sky, the
// camera rig the player pans and zooms, and the screen with the gold, the
// energy and the play button.
namespace engine {
class Runtime;
}

namespace Brenvo::Scenes {

class HubScene {
 public:
  static constexpr int kBuildIndex = 0;
  static void Build(engine::Runtime& runtime);
};

}  // namespace Brenvo::Scenes
