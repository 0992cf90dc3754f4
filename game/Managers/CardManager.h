#pragma once
// Boost cards: the authored boosts and the state of a card offer.
#include <vector>

#include "Data/Boost.h"
#include "Managers/GameState.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Managers {

class CardManager : public engine::Component {
 public:
  void Awake() override;
  void Initialize();
  void OnStateChanged(GameState state);

  std::vector<Data::Boost> allBoosts;   // every boost; the save holds a count for each id
  std::vector<Data::Boost> cubeBoosts;  // the boosts that change shooter cubes (ghost, rainbow, winged)
  bool choosingCard = false;            // an offer is open
  bool chosenRightNow = false;

 private:
  engine::Subscription stateSubscription_;
};

}  // namespace Brenvo::Managers
