#pragma once
// The character's reach: a box around its object (`reachSize` at
// `reachCenter`, in local units). Walking into a collectible brings out its
// tool and starts its hit loop; leaving it puts the tool away. One
// collectible is worked at a time; the others inside the reach wait their
// turn and are taken up when the worked one is left or breaks.
//
// The reach is tested against the enabled collectibles' colliders in each
// physics step rather than left to the physics world's triggers. It was
// written when a trigger lost its pair once a shaken tree came back to rest
// beside a still character; the world keeps such pairs now, but the reach
// needs no collider of its own this way, and its tests rely on that.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace TaskSystem::Demo {

class CollectibleBase;

class Collector : public engine::Component {
 public:
  Collector();
  ~Collector() override;

  // The running island's collector; null when there is none.
  static Collector* Instance();

  engine::Animator* animator = nullptr;  // the character's; plays the swings
  bool onHitting = false;                // a collectible is being worked
  const int _axeLayer = 1;
  const int _pickaxeLayer = 2;
  engine::GameObject* axe = nullptr;      // hidden by scale 0
  engine::GameObject* pickaxe = nullptr;  // hidden by scale 0
  engine::Transform* activeTool = nullptr;
  float toolScale = 0.003f;  // the scale a tool shows at
  glm::vec3 reachSize{2.4f, 2.0f, 2.4f};  // local units
  glm::vec3 reachCenter{0.0f, 1.0f, 0.0f};

  void AxeMovement();
  void StopAxe();
  void PickAxeMovement();
  void StopPickAxe();

  // The collectible being worked, or null.
  CollectibleBase* working() const;
  // Called by a collectible that broke while worked: the collector is free,
  // and the next collectible inside the volume, if any, is taken up.
  void Released(CollectibleBase& collectible);

  // A collectible came into the reach, or left it (also what the physics
  // world's trigger callbacks lead to, should the reach carry a trigger).
  void Entered(CollectibleBase& collectible);
  void Left(CollectibleBase& collectible);
  bool IsInside(const CollectibleBase& collectible) const;

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(const engine::Collision& collision) override;
  void OnTriggerExit(const engine::Collision& collision) override;

 private:
  void Work(CollectibleBase& collectible);
  void TakeNext();
  void Forget(CollectibleBase* collectible);

  engine::Handle<CollectibleBase> working_;
  std::vector<engine::Handle<CollectibleBase>> inside_;  // reserved: no allocation per contact
};

}  // namespace TaskSystem::Demo
