#pragma once
// The screen of the InGame state. It draws nothing of its own: its level
// caption follows the level list and stays out of sight, because the number
// the player reads is the top panel's (the save's level, the one the hub shows).
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Text;
}

namespace Brenvo::UI::UIs {

struct InGameUIDef {
  glm::vec4 shade{0, 0, 0, 0};
  LabelDef level{"currentLevelText", "Level 1", 40, kCream};
};

class InGameUI : public UIBase {
 public:
  // Builds the screen, called "inGameUI", as the last child of `canvas`,
  // with its hidden caption.
  static InGameUI* Create(engine::GameObject& canvas, const InGameUIDef& def = {});

  // "Level N" in the hidden caption.
  void UpdateCurrentLevelText(int level);

  engine::ui::Text* currentLevelText = nullptr;
};

}  // namespace Brenvo::UI::UIs
