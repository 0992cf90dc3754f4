#pragma once
// A clickable island of the hub: opens the idle island scene when the pointer
// is released over it (or its hub button is tapped), once the hub has told it
// that it may be clicked (EnergyManager::SetIslands).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Interfaces {
class IGameFlow;
}

class Island : public engine::Component {
 public:
  bool canClick = false;
  int arcadeIdleSceneIndex = 2;
  // The island's top as seen from above: a disc of `radius` world units
  // around the object, `surfaceHeight` above it.
  float radius = 4;
  float surfaceHeight = 1;
  // A release further than this from its press (in screen pixels) was a
  // drag of the view, not a click.
  float maxTapTravel = 30;

  Island() { WantsUpdates(engine::kUpdate); }

  // Where the click goes; handed over when the hub is built.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetClickStatus(bool status) { canClick = status; }
  // The pointer was released over the island.
  void OnPointerUp();

 private:
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
  engine::Subscription clickSubscription_;
};
