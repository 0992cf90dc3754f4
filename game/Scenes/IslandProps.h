#pragma once
// Procedural models of the island's collectibles and their effects: palm
// trees with coconuts, grey ore with glints, a golden chest, pumpkins. Sized
// for a character about 2 units tall and read from a high follow camera on a
// phone, so shapes are chunky and colours strong.
//
// Each prop stands on its root's origin (ground at y = 0). The root carries
// the prop's base shape on its own MeshRenderer (`originalView`; `brokenView`
// is what is left once it breaks) and a static BoxCollider the character
// bumps into; everything that disappears on breaking hangs below it as
// direct children. The collectible component goes on the root.
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
class Runtime;
}  // namespace engine

namespace Brenvo::Scenes {

class IslandProps {
 public:
  struct Prop {
    engine::GameObject* root = nullptr;
    std::shared_ptr<engine::Mesh> originalView, brokenView;
  };

  // `yaw` in degrees; `size` scales the whole prop (1: the modelled size).
  static Prop PalmTree(engine::Runtime& runtime, engine::GameObject* parent, glm::vec3 position, float yaw,
                       float size = 1.0f);
  static Prop StoneOre(engine::Runtime& runtime, engine::GameObject* parent, glm::vec3 position, float yaw,
                       float size = 1.0f);
  static Prop GoldenChest(engine::Runtime& runtime, engine::GameObject* parent, glm::vec3 position, float yaw,
                          float size = 1.0f);
  static Prop Pumpkin(engine::Runtime& runtime, engine::GameObject* parent, glm::vec3 position, float yaw,
                      float size = 1.0f);

  // A young pumpkin plant (no collider, nothing to work): it turns into a
  // pumpkin by itself.
  static engine::GameObject* Sprout(engine::Runtime& runtime, engine::GameObject* parent, glm::vec3 position);

  // Effect copies, as root objects playing at once; the caller places them
  // and removes them when they are done.
  static engine::GameObject* HitChips(engine::Runtime& runtime, glm::vec4 color);
  static engine::GameObject* BreakPuff(engine::Runtime& runtime, glm::vec4 color);

  // The colours the chips of each kind fly in.
  static constexpr glm::vec4 kWoodChips{0.62f, 0.43f, 0.24f, 1.0f};
  static constexpr glm::vec4 kStoneChips{0.62f, 0.63f, 0.67f, 1.0f};
  static constexpr glm::vec4 kGoldChips{1.0f, 0.82f, 0.25f, 1.0f};
  static constexpr glm::vec4 kPumpkinChips{0.98f, 0.55f, 0.12f, 1.0f};
  static constexpr glm::vec4 kLeafPuff{0.40f, 0.78f, 0.30f, 1.0f};
  static constexpr glm::vec4 kDustPuff{0.80f, 0.78f, 0.72f, 1.0f};
};

}  // namespace Brenvo::Scenes
