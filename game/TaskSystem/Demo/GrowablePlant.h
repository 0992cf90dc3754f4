#pragma once
// A young plant that turns into a pumpkin a random 3 to 4.5 s (game time)
// after it is enabled: a poof, a pumpkin collectible growing from nothing to
// `initialScale` in `growTime` (a ScaleTweener, removed once it is done),
// and the plant goes away.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace TaskSystem::Demo {

class GrowablePlant : public engine::Component {
 public:
  // Makes one copy under `parent` at the origin; the plant places it.
  using Factory = std::function<engine::GameObject*(engine::Runtime&, engine::GameObject* parent)>;
  // Hands a freshly made pumpkin its drop ring (the collectible's `dropRadius`).
  using DropRadiusSetter = std::function<void(engine::GameObject& pumpkin, float dropRadius)>;

  GrowablePlant() { WantsUpdates(engine::kUpdate); }

  Factory poofEffect;      // optional
  Factory pumpkingPrefab;  // the pumpkin collectible
  DropRadiusSetter setDropRadius;
  float initialScale = 2;
  float minDelay = 3.0f, maxDelay = 4.5f;
  float growTime = 0.2f;
  float dropRadius = 6.0f;

  // The pumpkin made last (null before), for tests and dumps.
  engine::GameObject* pumpkin() const { return pumpkin_.Get(); }

  void OnEnable() override;
  void Update() override;

 private:
  void Grow();

  float waitLeft_ = 0;
  bool waiting_ = false;
  engine::Handle<engine::GameObject> pumpkin_;
};

}  // namespace TaskSystem::Demo
