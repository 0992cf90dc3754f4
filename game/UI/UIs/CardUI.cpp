/*
 * Lays out the card offer from its definition: a full-screen shade, the prompt and a row of cards,
 * left hidden at the end. BuildCard makes each card as a transparent root with two children, the
 * glow and then the button face, and returns pointers to the pieces. Titles and descriptions start
 * empty, and no tap handler is attached here.
 */
#include "UI/UIs/CardUI.h"

#include <fmt/format.h>

#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

namespace {

CardView BuildCard(engine::GameObject& row, int index, glm::vec2 offset, const CardUIDef& def) {
  CardView v;
  const glm::vec2 size = def.cardSize;
  v.root = UiFactory::Panel(row, fmt::format("cardControllers[{}]", index), {0.5f, 0.5f}, offset, size, glm::vec4(0));
  // Behind the face: a warm glow with stars, shown once the card is chosen.
  v.selectedParticle = UiFactory::Panel(*v.root, "selectedParticle", {0.5f, 0.5f}, {0, 0}, size * 1.5f, def.glowColor);
  if (auto* glow = v.selectedParticle->GetComponent<engine::ui::Image>()) UiFactory::UseSprite(*glow, "soft_circle");
  // Fractions of the card's size. On a 320 x 600 card the first star is centred at (-176, 252),
  // past the side edge at -160, so the face drawn over the glow does not cover it whole.
  const glm::vec2 stars[4] = {{-0.55f, 0.42f}, {0.55f, 0.36f}, {-0.5f, -0.45f}, {0.52f, -0.4f}};
  for (const glm::vec2& s : stars) {
    engine::GameObject* star =
        UiFactory::Panel(*v.selectedParticle, "star", {0.5f, 0.5f}, s * size, glm::vec2(70), {1, 1, 1, 1});
    if (auto* img = star->GetComponent<engine::ui::Image>()) UiFactory::UseSprite(*img, "star_filled");
  }
  v.selectedParticle->SetActive(false);
  // The whole face is the select button, so a tap anywhere on the card picks it.
  v.selectButton = UiFactory::Button(*v.root, "selectButton", "", {0.5f, 0.5f}, {0, 0}, size, def.cardColor, {});
  engine::GameObject& face = v.selectButton->gameObject();
  // Offsets from the card's centre, y up; the backdrop hangs from the top edge.
  const float top = size.y * 0.5f;
  engine::GameObject* backdrop = UiFactory::RoundedPanel(
      face, "imageBackdrop", {0.5f, 1.0f}, {0, -24}, glm::vec2(size.x - 36, def.imageSize + 12),
      def.imageBackdrop);
  engine::GameObject* image =
      UiFactory::Panel(*backdrop, "cardImage", {0.5f, 0.5f}, {0, 0}, glm::vec2(def.imageSize - 20), {1, 1, 1, 1});
  v.cardImage = image->GetComponent<engine::ui::Image>();
  v.cardImage->SetPreserveAspect(true);
  // From the top edge down: the 24 gap, the backdrop, a 12 gap and half the title's height of 70.
  // With the default sizes that is 300 - 24 - 232 - 12 - 35 = -3.
  const float titleY = top - 24 - (def.imageSize + 12) - 12 - 35;
  v.title = UiFactory::Label(face, "title", "", def.titleSize, def.titleColor, {0.5f, 0.5f}, {0, titleY},
                             {size.x - 24, 70});
  v.title->SetBold(true);
  // 37 is half the title plus a gap of 2, and 74 is half the description, so a title at -3 puts
  // the description's centre at -114.
  v.description = UiFactory::Label(face, "description", "", def.descriptionSize, def.descriptionColor, {0.5f, 0.5f},
                                   {0, titleY - 37 - 74}, {size.x - 30, 148});
  // The pill only shows where to tap; taps land on the face underneath.
  engine::GameObject* pill =
      UiFactory::RoundedPanel(face, "pick", {0.5f, 0.0f}, {0, 28}, {size.x - 90, 76}, def.pickColor);
  UiFactory::Label(*pill, "Caption", def.pickCaption, 40, kCream)->SetBold(true);
  return v;
}

}  // namespace

CardUI* CardUI::Create(engine::GameObject& canvas, const CardUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "cardUI", def.shade, true);
  auto* screen = go->AddComponent<CardUI>();
  screen->hasState = false;
  screen->selectABoostText = &UiFactory::Label(*go, def.selectABoostText)->gameObject();
  if (auto* prompt = screen->selectABoostText->GetComponent<engine::ui::Text>()) {
    prompt->SetBold(true);
    prompt->SetOutline({0.2f, 0.1f, 0.3f, 1}, 4);
  }
  // Gaps lie only between cards: three cards of 320 with gaps of 28 take 960 + 56 = 1016.
  const float width = static_cast<float>(def.cardCount) * def.cardSize.x +
                      static_cast<float>(def.cardCount - 1) * def.cardGap;
  engine::GameObject* row =
      UiFactory::Panel(*go, "cardRow", def.rowAnchor, {0, 0}, {width, def.cardSize.y}, glm::vec4(0));
  for (int i = 0; i < def.cardCount; ++i) {
    // Centre of card i, measured from the row's middle; in that row of three the centres are -348,
    // 0 and 348.
    const float x = -width * 0.5f + def.cardSize.x * 0.5f + static_cast<float>(i) * (def.cardSize.x + def.cardGap);
    screen->cards.push_back(BuildCard(*row, i, {x, 0}, def));
  }
  go->SetActive(false);
  return screen;
}

// Switches the prompt alone; it still needs the screen itself to be active to be seen.
void CardUI::ToggleSelectABoostText(bool enable) {
  if (selectABoostText) selectABoostText->SetActive(enable);
}

}  // namespace Brenvo::UI::UIs
