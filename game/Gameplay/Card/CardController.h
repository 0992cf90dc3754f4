#pragma once
// One card of the offer row: shows a boost and, when tapped, records the
// choice, sends the other cards away, celebrates itself and, 3 s later,
// closes the offer.
#include <vector>

#include <glm/glm.hpp>

#include "Data/Boost.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class ICardOffer;
}

namespace Brenvo::Gameplay::Card {

class CardController : public engine::Component {
 public:
  // The card's pieces (children of its object, built by the card screen).
  engine::ui::Text* title = nullptr;
  engine::ui::Text* description = nullptr;
  engine::ui::Image* cardImage = nullptr;
  engine::ui::Button* selectButton = nullptr;
  engine::GameObject* selectedParticle = nullptr;
  Data::Boost currentBoost;
  glm::vec3 _cachedLocalPosition{0.0f};
  glm::vec3 _cachedLocalScale{1.0f};

  // Hands over the offer the taps go to and the whole row (this card
  // included, owned by the caller and outliving the cards); caches the
  // card's place and wires the button. Call once, after the pieces are set.
  void Setup(Interfaces::ICardOffer* offer, const std::vector<CardController*>* row);

  // Shows `boost` on a fresh card: in place, full size, with a punch.
  void SetCard(const Data::Boost& boost);
  // Room for the longest texts of `boosts`, taken while the screens are
  // built, so that showing and choosing cards allocates nothing.
  void KeepRoomFor(const std::vector<Data::Boost>& boosts);
  void OnSelect();

 private:
  engine::Routine AfterChoice();
  Interfaces::ICardOffer* offer_ = nullptr;
  const std::vector<CardController*>* row_ = nullptr;
  Data::Boost chosen_;  // what the tap chose, until the offer closes
};

}  // namespace Brenvo::Gameplay::Card
