#pragma once
// What a card of an open offer asks of the offer when it is tapped.
#include "Data/Boost.h"

namespace Brenvo::Interfaces {

class ICardOffer {
 public:
  virtual ~ICardOffer() = default;
  // A tap on the card showing `boost`. False, with nothing changed, while a
  // choice made in the last 5 s stands; else the choice is counted (unless
  // the boost's maxCollect is -1), marked as taken, saved and celebrated.
  virtual bool Choose(const Data::Boost& boost) = 0;
  // The prompt above the row.
  virtual void TogglePrompt(bool enable) = 0;
  // 3 s after the choice: the card screen hides, the board is cleared first
  // for the clear-board boost, and the level's task is defined.
  virtual void CloseOffer(const Data::Boost& boost) = 0;
};

}  // namespace Brenvo::Interfaces
