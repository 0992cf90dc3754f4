#pragma once
// The character's reach: a trigger volume (with a kinematic Rigidbody, so
// it meets the collectibles' static colliders) that follows the character.
// Walking into a collectible brings out its tool and starts its hit loop;
// leaving it puts the tool away. One collectible is worked at a time; the
// others inside the volume wait their turn and are taken up when the worked
// one is left or breaks.
#include <string_view>
#include <vector>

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
  float toolScale = 1.0f;  // the scale a tool shows at

  void AxeMovement();
  void StopAxe();
  void PickAxeMovement();
  void StopPickAxe();

  // The collectible being worked, or null.
  CollectibleBase* working() const;
  // Called by a collectible that broke while worked: the collector is free,
  // and the next collectible inside the volume, if any, is taken up.
  void Released(CollectibleBase& collectible);

  void Awake() override;
  void OnDisable() override;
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
