#pragma once
// Covers the screen while the game elements are set up. Not a state screen:
// it is shown and hidden by the start-up, never by a state switch.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Text;
}

namespace Brenvo::UI::UIs {

struct LoadingUIDef {
  glm::vec4 background{0.12f, 0.1f, 0.24f, 1};
  LabelDef loadingText{"loadingText", "Loading...", 72, kCream, {0.5f, 0.5f}, {0, 0}, {800, 120}};
};

class LoadingUI : public UIBase {
 public:
  // Builds the screen, called "loadingUI", as the last child of `canvas`.
  static LoadingUI* Create(engine::GameObject& canvas, const LoadingUIDef& def = {});

  engine::ui::Text* loadingText = nullptr;
};

}  // namespace Brenvo::UI::UIs
