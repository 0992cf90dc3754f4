#pragma once
// The card offer: a row of boost cards over the paused board and the prompt
// above it. Not switched with the state screens: the card manager shows it
// when an offer opens and hides it when the offer closes or play is left.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Data/Boost.h"
#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Brenvo::UI::UIs {

struct CardUIDef {
  glm::vec4 shade{0.07f, 0.05f, 0.16f, 0.82f};
  LabelDef selectABoostText{"selectABoostText", "Pick a boost!", 96, {1.0f, 0.86f, 0.3f, 1}, {0.5f, 0.8f}, {0, 0}, {1000, 160}};
  int cardCount = Data::Boost::kCardsInOffer;
  glm::vec2 rowAnchor{0.5f, 0.5f};
  glm::vec2 cardSize{320, 600};
  float cardGap = 28;
  glm::vec4 cardColor{1.0f, 0.97f, 0.9f, 1};
  glm::vec4 imageBackdrop{0.42f, 0.33f, 0.78f, 1};
  float imageSize = 220;
  float titleSize = 40;
  float descriptionSize = 29;
  glm::vec4 titleColor{0.2f, 0.14f, 0.36f, 1};
  glm::vec4 descriptionColor{0.35f, 0.3f, 0.45f, 1};
  std::string pickCaption = "PICK";
  glm::vec4 pickColor = kGreen;
  // The glow and the stars shown behind the chosen card.
  glm::vec4 glowColor{1.0f, 0.82f, 0.25f, 0.9f};
};

// The pieces of one card, for its controller.
struct CardView {
  engine::GameObject* root = nullptr;  // "cardControllers[i]"
  engine::ui::Text* title = nullptr;
  engine::ui::Text* description = nullptr;
  engine::ui::Image* cardImage = nullptr;
  engine::ui::Button* selectButton = nullptr;  // the whole card face
  engine::GameObject* selectedParticle = nullptr;
};

class CardUI : public UIBase {
 public:
  // Builds the screen, called "cardUI", hidden, as the last child of `canvas`.
  static CardUI* Create(engine::GameObject& canvas, const CardUIDef& def = {});

  engine::GameObject* selectABoostText = nullptr;
  std::vector<CardView> cards;

  void ToggleSelectABoostText(bool enable);
};

}  // namespace Brenvo::UI::UIs
