#pragma once
// The screen of the InGame state. It draws nothing of its own; the level
// caption it keeps up to date sits in the top panel.
#include <glm/glm.hpp>

#include "UI/UIBase.h"

namespace engine::ui {
class Text;
}

namespace Brenvo::UI::UIs {

struct InGameUIDef {
  glm::vec4 shade{0, 0, 0, 0};
};

class InGameUI : public UIBase {
 public:
  // Builds the screen, called "inGameUI", as the last child of `canvas`;
  // `levelText` is the caption it writes to (may be null).
  static InGameUI* Create(engine::GameObject& canvas, engine::ui::Text* levelText, const InGameUIDef& def = {});

  // "Level N" in the caption.
  void UpdateCurrentLevelText(int level);

  engine::ui::Text* currentLevelText = nullptr;
};

}  // namespace Brenvo::UI::UIs
