#pragma once
// Builds the idle island scene (build index 2): sand and grass in the sea
// under a soft sky, the sun, the camera, the currency registry (first, so
// every other part finds it), the pool of resources and notices, the
// announcer, and the screen with the inventory panel and the back button.
#include <glm/glm.hpp>

namespace engine {
class Runtime;
}

namespace Brenvo::Scenes {

struct IslandCameraDef {
  float fieldOfView = 50.0f;
  glm::vec3 position{0, 24.0f, -17.0f};
  glm::vec3 lookAt{0, 0, 1.5f};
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
  float sandRadius = 15.0f;
  float grassRadius = 12.0f;
  glm::vec4 sand{0.97f, 0.87f, 0.63f, 1};
  glm::vec4 grass{0.45f, 0.8f, 0.36f, 1};
  glm::vec4 water{0.2f, 0.6f, 0.88f, 1};
  glm::vec4 shallows{0.42f, 0.82f, 0.9f, 1};
};

struct IslandSceneDef {
  IslandCameraDef camera;
  IslandSunDef sun;
  IslandSkyDef sky;
  IslandGroundDef ground;
  // Where the character stands when the scene opens; the inventory point
  // (what resources fly into) is this high above its feet.
  glm::vec3 characterStart{0, 0.5f, 0};
  float inventoryHeight = 1.5f;
};

class IslandScene {
 public:
  static constexpr int kBuildIndex = 2;
  static void Build(engine::Runtime& runtime, const IslandSceneDef& def = {});
};

}  // namespace Brenvo::Scenes
