#include "Managers/CardManager.h"

#include "Data/GameAssets.h"
#include "Managers/EventManager.h"

namespace Brenvo::Managers {

void CardManager::Awake() {
  allBoosts = Data::GameAssets::Get().boosts;
  cubeBoosts.clear();
  for (const auto& b : allBoosts)
    if (b.id == Data::Boost::kGhostCube || b.id == Data::Boost::kRainbowCube || b.id == Data::Boost::kWingedCube)
      cubeBoosts.push_back(b);
}

void CardManager::Initialize() {
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
}

void CardManager::OnStateChanged(GameState state) {
  if (state == GameState::Menu) choosingCard = false;
}

}  // namespace Brenvo::Managers
