/*
 * Takes a card from being dealt to the closing of the offer. SetCard always starts from the place
 * and scale that Setup stored, because an earlier offer may have left the card shrunk, moved or
 * switched off. A tap runs OnSelect, which goes no further unless the offer accepts the choice; it
 * then sends away the rest of the shared row and starts AfterChoice, whose waits end in
 * CloseOffer.
 */
#include "Gameplay/Card/CardController.h"

#include <algorithm>

#include "Interfaces/ICardOffer.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Brenvo::Gameplay::Card {

void CardController::Setup(Interfaces::ICardOffer* offer, const std::vector<CardController*>* row) {
  offer_ = offer;
  row_ = row;
  _cachedLocalPosition = transform().localPosition();
  _cachedLocalScale = transform().localScale();
  // A second call would add a second listener, and one tap would then reach OnSelect twice.
  if (selectButton) selectButton->onClick().Add([this] { OnSelect(); });
}

// Each field takes its own maximum, so the longest title and the longest text may come from
// different boosts: titles of 5 and 9 bytes reserve 9.
void CardController::KeepRoomFor(const std::vector<Data::Boost>& boosts) {
  std::size_t image = 0, title = 0, text = 0;
  for (const Data::Boost& b : boosts) {
    image = std::max(image, b.image.size());
    title = std::max(title, b.title.size());
    text = std::max(text, b.description.size());
  }
  for (Data::Boost* kept : {&currentBoost, &chosen_}) {
    kept->image.reserve(image);
    kept->title.reserve(title);
    kept->description.reserve(text);
  }
  if (this->title) this->title->ReserveText(title);
  if (description) description->ReserveText(text);
}

void CardController::SetCard(const Data::Boost& boost) {
  if (selectedParticle) selectedParticle->SetActive(false);
  gameObject().SetActive(true);
  transform().SetLocalPosition(_cachedLocalPosition);
  transform().SetLocalScale(_cachedLocalScale);
  transform().SetLocalEulerAngles({0, 0, 0});
  // Must come before the punch below, or it would be killed as well.
  engine::Tween::KillByTarget(gameObject());
  currentBoost = boost;
  if (title) title->SetText(boost.title);
  if (description) description->SetText(boost.description);
  if (cardImage) UI::UiFactory::UseSprite(*cardImage, boost.image);
  engine::Tween::PunchScale(transform(), glm::vec3(0.2f), 0.5f, 4, 0.5f);
}

void CardController::OnSelect() {
  if (!offer_ || !offer_->Choose(currentBoost)) return;
  if (selectedParticle) selectedParticle->SetActive(true);
  if (row_) {
    for (CardController* other : *row_) {
      if (!other || other == this) continue;
      // A punch still running would write the scale against the shrink.
      engine::Tween::KillByTarget(other->gameObject());
      engine::GameObject* card = &other->gameObject();
      engine::Tween::Scale(other->transform(), 0.0f, 0.5f).OnComplete([card] { card->SetActive(false); });
    }
  }
  // Owned by this card: leaving the offer (the screen hidden on the way to
  // the menu) stops the rest of the sequence.
  StartRoutine(AfterChoice());
}

engine::Routine CardController::AfterChoice() {
  chosen_ = currentBoost;  // into kept room; the card may show another boost before the offer closes
  co_await engine::WaitForSeconds{0.65f};
  engine::Tween::KillByTarget(gameObject());
  engine::Tween::Scale(transform(), 2.0f, 0.5f).SetEase(engine::Ease::OutBack);
  // Doubled at a side of the row it would leave a phone's screen: it grows
  // into the middle.
  engine::Tween::MoveLocal(transform(), {0, _cachedLocalPosition.y, _cachedLocalPosition.z}, 0.5f)
      .SetEase(engine::Ease::OutBack);
  if (offer_) offer_->TogglePrompt(false);
  // 2.35 s more, which makes 3 s from the tap.
  co_await engine::WaitForSeconds{3.0f - 0.65f};
  if (offer_) offer_->CloseOffer(chosen_);
}

}  // namespace Brenvo::Gameplay::Card
