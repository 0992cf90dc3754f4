#pragma once
// Places what the player does on the island: the character (model, body,
// control, collector with its tools, the swing's moment of impact), the
// follow camera, the joystick on the screen, and the collectibles laid out
// with room to walk between them. Called by IslandScene::Build.
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class GameObject;
class Runtime;
}  // namespace engine

namespace Brenvo::Managers {
class PoolManager;
}

namespace TaskSystem::Demo {
class CollectibleBase;
class Collector;
class TopDownControl;
}  // namespace TaskSystem::Demo

namespace Brenvo::Scenes {

enum class IslandPropKind { CoconutTree, StoneOre, GoldenChest, SoloPumpkin, Sprout };

struct IslandPropDef {
  IslandPropKind kind;
  glm::vec2 at;  // x, z on the ground
  float yaw = 0;
  float size = 1;
};

struct IslandPlayDef {
  // The character's body: with the control's force scale (128000 x 0.02 s
  // per step) a mass of 80 and a drag of 5 give a run of about 6 units/s.
  float mass = 80;
  float drag = 5;
  glm::vec3 bodySize{0.8f, 2.0f, 0.8f};
  // The collector's reach around the character: wide enough to meet what
  // the character bumps into, short of the neighbours.
  glm::vec3 reachSize{2.4f, 2.0f, 2.4f};
  float groundHeight = 0.45f;  // the grass's top; props stand and resources land on it
  int joystickSortOrder = 5;   // over the scene, under the screen's buttons
  std::vector<IslandPropDef> props{
      {IslandPropKind::CoconutTree, {0, 4.5f}, 15, 1.0f},
      {IslandPropKind::CoconutTree, {-4.2f, 7.2f}, 140, 0.9f},
      {IslandPropKind::CoconutTree, {4.6f, 7.6f}, 250, 1.1f},
      {IslandPropKind::CoconutTree, {-6.5f, -2.6f}, 60, 0.95f},
      {IslandPropKind::StoneOre, {4.8f, 2.2f}, 20, 1.0f},
      {IslandPropKind::StoneOre, {-4.6f, 2.4f}, 200, 0.9f},
      {IslandPropKind::StoneOre, {0.8f, 8.8f}, 80, 1.0f},
      {IslandPropKind::GoldenChest, {0, -4.5f}, 0, 1.0f},
      {IslandPropKind::SoloPumpkin, {4.2f, -2.6f}, 30, 2.0f},
      {IslandPropKind::SoloPumpkin, {-3.6f, -6.2f}, 300, 2.0f},
      {IslandPropKind::Sprout, {5.6f, -5.8f}, 0, 1.0f},
  };
};

class IslandPlay {
 public:
  struct Placed {
    engine::GameObject* character = nullptr;
    TaskSystem::Demo::TopDownControl* control = nullptr;
    TaskSystem::Demo::Collector* collector = nullptr;
    std::vector<TaskSystem::Demo::CollectibleBase*> collectibles;
  };

  // `root` is the scene's root, `characterStart` where the feet stand,
  // `pool` lends the resources the collectibles throw.
  static Placed Place(engine::Runtime& runtime, engine::GameObject& root, engine::Camera& camera,
                      Managers::PoolManager& pool, glm::vec3 characterStart, const IslandPlayDef& def = {});
};

}  // namespace Brenvo::Scenes
