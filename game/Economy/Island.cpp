#include "Economy/Island.h"

#include "Economy/EnergyManager.h"
#include "Interfaces/IGameFlow.h"

void Island::OnEnable() {
  clickSubscription_ = EnergyManager::OnClickIslands.Subscribe([this](bool s) { SetClickStatus(s); });
}

void Island::OnDisable() { clickSubscription_.Release(); }

void Island::OnPointerUp() {
  // The flow knows the island scene by its build index (arcadeIdleSceneIndex).
  if (canClick && flow_) flow_->OpenIsland();
}
