#pragma once
// The screen of the Menu state: the title and the play button.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Button;
}
namespace Brenvo::Interfaces {
class IGameFlow;
}

namespace Brenvo::UI::UIs {

struct MenuUIDef {
  glm::vec4 shade{0.1f, 0.08f, 0.2f, 0.55f};
  LabelDef title{"title", "BRENVO", 150, kCream, {0.5f, 0.62f}, {0, 0}, {1000, 200}};
  LabelDef subtitle{"subtitle", "Merge fruit cubes. Feed the pyramid.", 48, kCream, {0.5f, 0.54f}, {0, 0}, {1000, 90}};
  ButtonDef playButton{"playBtn", "PLAY", {0.5f, 0.38f}, {0, 0}, {520, 170}, kGreen};
};

class MenuUI : public UIBase {
 public:
  // Builds the screen, called "menuUI", as the last child of `canvas`.
  static MenuUI* Create(engine::GameObject& canvas, const MenuUIDef& def = {});

  // Where the play button's intent goes; nullptr (the default) ignores taps.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  void PlayButton_OnClick();

  engine::ui::Button* playBtn = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
};

}  // namespace Brenvo::UI::UIs
