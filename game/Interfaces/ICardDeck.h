#pragma once
// The boost cards as the pieces in play need them.
#include "Data/Structures.h"

namespace Brenvo::Interfaces {

class ICardDeck {
 public:
  virtual ~ICardDeck() = default;
  // A card offer is open: the shooter waits.
  virtual bool ChoosingCard() const = 0;
  // The board clear that closes an offer is done: the shooter may go on.
  virtual void EndOffer() = 0;
  // The boost id the next shooter cube gets by the cards' chances, or 0 for
  // a plain cube.
  virtual int DrawCubeBoost() = 0;
  // What the collected boosts of `id` add up to for this progress.
  virtual float CollectedBoostValue(int id, const Data::Structures::PlayerData& progress) const = 0;
};

}  // namespace Brenvo::Interfaces
