#pragma once
// Boost cards: the authored boosts, the cube-boost chances and the card
// offer (filling the row, counting the choice, closing the offer).
#include <vector>

#include "Data/Boost.h"
#include "Data/GameState.h"
#include "Interfaces/ICardDeck.h"
#include "Interfaces/ICardOffer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Gameplay::Card {
class CardController;
}
namespace Brenvo::UI::UIs {
class CardUI;
}

namespace Brenvo::Managers {

class GameManager;
class LevelManager;

class CardManager : public engine::Component, public Interfaces::ICardDeck, public Interfaces::ICardOffer {
 public:
  CardManager();
  void Awake() override;
  void Initialize();
  void OnStateChanged(GameState state);
  // Hands over the session (save data, sounds, haptics), the level (its
  // pyramid) and the card screen, whose cards get their controllers here.
  // Called once the scene is built; any may be null (offers then do less).
  void SetCollaborators(GameManager* game, LevelManager* levels, UI::UIs::CardUI* screen);

  std::vector<Gameplay::Card::CardController*> cardControllers;  // the row, in screen order
  std::vector<Data::Boost> allBoosts;   // every boost; the save holds a count for each id
  std::vector<Data::Boost> cubeBoosts;  // the boosts that change shooter cubes (ghost, rainbow, winged)
  bool choosingCard = false;            // an offer is open
  bool chosenRightNow = false;          // a card was chosen less than 5 s ago
  // The boost ids on the cards of the open (or last) offer, in card order.
  std::vector<int> offered;
  // Cube boost id -> chance in percent (3 per collected card), in the save's
  // map order; rebuilt for every shooter cube.
  std::vector<std::pair<int, int>> PercentagesOfCubeBoosts;
  std::vector<int> weights;  // the chances in map order, then the remainder

  // Opens the offer a won level earned and the player has not taken yet
  // (also one a quit interrupted); true when one opened.
  bool CheckPlayerChosenCard();
  // An offer is open and owed: saved as not taken, so a quit shows it again.
  void ChoosingCards();
  // Fills the cards with distinct boosts, shuffled, and shows the screen.
  void OfferCards();
  // The boosts an offer may show, in list order: all but those at their
  // maxCollect.
  std::vector<const Data::Boost*> Candidates(const Data::Structures::PlayerData& progress) const;
  void CollectCandidates(const Data::Structures::PlayerData& progress, std::vector<const Data::Boost*>& out) const;

  // Draws the special kind of the next shooter cube: an index into
  // PercentagesOfCubeBoosts, or its size for a plain cube.
  int GetChanceOfCardIndex();
  // Weighted draw over `weights` plus the remainder to 100.
  int GetRandomWeightedIndex();

  bool ChoosingCard() const override { return choosingCard; }
  void EndOffer() override { choosingCard = false; }
  int DrawCubeBoost() override;
  float CollectedBoostValue(int id, const Data::Structures::PlayerData& progress) const override;

  bool Choose(const Data::Boost& boost) override;
  void TogglePrompt(bool enable) override;
  void CloseOffer(const Data::Boost& boost) override;

 private:
  void HideScreen();
  engine::Subscription stateSubscription_;
  GameManager* game_ = nullptr;  // on the same object, found when it wakes
  LevelManager* levels_ = nullptr;
  UI::UIs::CardUI* screen_ = nullptr;
  std::vector<const Data::Boost*> candidates_;  // reused by every offer
};

}  // namespace Brenvo::Managers
