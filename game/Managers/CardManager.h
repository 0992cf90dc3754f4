#pragma once
// Boost cards: the authored boosts and the state of a card offer.
#include <vector>

#include "Data/Boost.h"
#include "Data/GameState.h"
#include "Interfaces/ICardDeck.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Managers {

class GameManager;

class CardManager : public engine::Component, public Interfaces::ICardDeck {
 public:
  void Awake() override;
  void Initialize();
  void OnStateChanged(GameState state);

  std::vector<Data::Boost> allBoosts;   // every boost; the save holds a count for each id
  std::vector<Data::Boost> cubeBoosts;  // the boosts that change shooter cubes (ghost, rainbow, winged)
  bool choosingCard = false;            // an offer is open
  bool chosenRightNow = false;
  // Cube boost id -> chance in percent (3 per collected card), in the save's
  // map order; rebuilt for every shooter cube.
  std::vector<std::pair<int, int>> PercentagesOfCubeBoosts;
  std::vector<int> weights;  // the chances in map order, then the remainder

  // Draws the special kind of the next shooter cube: an index into
  // PercentagesOfCubeBoosts, or its size for a plain cube.
  int GetChanceOfCardIndex();
  // Weighted draw over `weights` plus the remainder to 100.
  int GetRandomWeightedIndex();

  bool ChoosingCard() const override { return choosingCard; }
  int DrawCubeBoost() override;
  float CollectedBoostValue(int id, const Data::Structures::PlayerData& progress) const override;

 private:
  engine::Subscription stateSubscription_;
  GameManager* game_ = nullptr;  // on the same object, found when it wakes
};

}  // namespace Brenvo::Managers
