#pragma once
// Covers the screen while the game elements are set up. Not a state screen:
// it is shown and hidden by the start-up, never by a state switch. Nothing
// changes its image or texts once built.
#include <string>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Brenvo::UI::UIs {

struct LoadingUIDef {
  glm::vec4 background{0.12f, 0.1f, 0.24f, 1};
  PanelDef loadingImage{"loadingImage", {0.5f, 0.58f}, {0, 0}, {300, 300}, {1, 1, 1, 1}};
  std::string loadingSprite = "fruit_apple";
  LabelDef loadingText{"loadingText", "Loading...", 72, kCream, {0.5f, 0.45f}, {0, 0}, {800, 120}};
  // "{}" stands for the build's version.
  LabelDef versionText{"versionText", "v{}", 36, {1, 0.97f, 0.9f, 0.6f}, {0.5f, 0.0f}, {0, 60}, {600, 60}};
};

class LoadingUI : public UIBase {
 public:
  // Builds the screen, called "loadingUI", as the last child of `canvas`.
  static LoadingUI* Create(engine::GameObject& canvas, const LoadingUIDef& def = {});

  engine::ui::Image* loadingImage = nullptr;
  engine::ui::Text* loadingText = nullptr;
  engine::ui::Text* versionText = nullptr;
};

}  // namespace Brenvo::UI::UIs
