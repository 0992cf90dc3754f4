#pragma once
// The screen of the Win state (the main tutorial's task is done): a panel
// with its caption and the button that goes on to the first real task.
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

struct WinUIDef {
  glm::vec4 shade{0.05f, 0.1f, 0.2f, 0.6f};
  PanelDef panel{"winPanel"};
  LabelDef title{"winTitle", "Well done!", 96, kCream, {0.5f, 1.0f}, {0, -60}, {800, 140}};
  LabelDef text{"winText", "The pyramid loved it.", 50, kCream, {0.5f, 0.55f}, {0, 0}, {800, 100}};
  ButtonDef nextButton{"nextButton", "NEXT", {0.5f, 0.0f}, {0, 70}, {460, 150}, kGreen};
};

class WinUI : public UIBase {
 public:
  // Builds the screen, called "winUI", as the last child of `canvas`.
  static WinUI* Create(engine::GameObject& canvas, const WinUIDef& def = {});

  // Where the button's intent goes; nullptr (the default) ignores taps.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  void GetButton_OnClick();

  engine::ui::Button* nextButton = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
};

}  // namespace Brenvo::UI::UIs
