#pragma once
// Builds the idle island scene (build index 2): sand and grass in the sea
// under a soft sky, the sun, the camera, the currency registry (first, so
// every other part finds it), the pool of resources and notices, the
// announcer, and the screen with the inventory panel and the back button.
#include <glm/glm.hpp>

#include "Scenes/IslandPlay.h"

namespace engine {
class Runtime;
}

namespace Brenvo::Scenes {

struct IslandCameraDef {
  float fieldOfView = 50.0f;
  glm::vec3 position{0, 21.0f, -15.5f};
  glm::vec3 lookAt{0, 0, 1.0f};
};

struct IslandSunDef {
  glm::vec3 color{1.0f, 0.95f, 0.86f};
  float intensity = 1.0f;
  glm::vec3 eulerAngles{55, -30, 0};
};

struct IslandSkyDef {
  glm::vec4 top{0.42f, 0.7f, 0.98f, 1};
  glm::vec4 bottom{0.88f, 0.96f, 1.0f, 1};
  glm::vec3 ambient{0.4f, 0.42f, 0.48f};
};

struct IslandGroundDef {
  float sandRadius = 12.5f;
  float grassRadius = 10.0f;
  float floorTop = 0.45f;  // the walkable height, level with the grass
  glm::vec4 sand{0.86f, 0.72f, 0.48f, 1};
  glm::vec4 grass{0.38f, 0.68f, 0.3f, 1};
  glm::vec4 darkGrass{0.3f, 0.58f, 0.26f, 1};
  glm::vec4 water{0.16f, 0.5f, 0.8f, 1};
  glm::vec4 shallows{0.3f, 0.64f, 0.76f, 1};
};

struct IslandSceneDef {
  IslandCameraDef camera;
  IslandSunDef sun;
  IslandSkyDef sky;
  IslandGroundDef ground;
  // Where the character stands when the scene opens; the inventory point
  // (what resources fly into) is this high above its feet.
  glm::vec3 characterStart{0, 0.45f, 0};
  float inventoryHeight = 1.5f;
  IslandPlayDef play;  // the character's body and reach, the props' layout
};

class IslandScene {
 public:
  static constexpr int kBuildIndex = 2;
  static void Build(engine::Runtime& runtime, const IslandSceneDef& def = {});
};

}  // namespace Brenvo::Scenes
