#include "Managers/CardManager.h"

#include "Data/GameAssets.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

void CardManager::Awake() {
  game_ = gameObject().GetComponent<GameManager>();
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

int CardManager::GetChanceOfCardIndex() {
  PercentagesOfCubeBoosts.clear();
  weights.clear();
  GameManager* gm = game_;
  if (gm && gm->GameData.playerData) {
    for (const auto& [id, count] : gm->GameData.playerData->collectedBoostsIds) {
      bool isCubeBoost = false;
      for (const auto& b : cubeBoosts) isCubeBoost |= b.id == id;
      if (isCubeBoost) PercentagesOfCubeBoosts.emplace_back(id, count * 3);  // one card is worth 3 points
    }
  }
  for (const auto& [id, percent] : PercentagesOfCubeBoosts) weights.push_back(percent);
  return GetRandomWeightedIndex();
}

int CardManager::GetRandomWeightedIndex() {
  int sum = 0;
  for (int w : weights) sum += w;
  weights.push_back(100 - sum);
  int bound = 100;
  for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
    // Once the running total reaches 100 the bound is spent: later entries never win.
    const int r = bound > 0 ? runtime().random().Range(0, bound) : 0;
    if (r < weights[i]) return static_cast<int>(i);
    bound -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

int CardManager::DrawCubeBoost() {
  const int index = GetChanceOfCardIndex();
  if (index > static_cast<int>(cubeBoosts.size()) - 1 || index >= static_cast<int>(PercentagesOfCubeBoosts.size())) return 0;
  return PercentagesOfCubeBoosts[static_cast<std::size_t>(index)].first;
}

float CardManager::CollectedBoostValue(int id, const Data::Structures::PlayerData& progress) const {
  const int count = progress.BoostCount(id).value_or(0);
  for (const auto& b : allBoosts)
    if (b.id == id) return static_cast<float>(count * b.affectValue);
  return 0;
}

}  // namespace Brenvo::Managers
