#pragma once
// A clickable island of the hub: opens the idle island scene when clicked,
// once the hub has told it that it may be clicked (EnergyManager::SetIslands).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Interfaces {
class IGameFlow;
}

class Island : public engine::Component {
 public:
  bool canClick = false;
  int arcadeIdleSceneIndex = 2;

  // Where the click goes; handed over when the hub is built.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }

  void OnEnable() override;
  void OnDisable() override;
  void SetClickStatus(bool status) { canClick = status; }
  // The pointer was released over the island (its hub button).
  void OnPointerUp();

 private:
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
  engine::Subscription clickSubscription_;
};
