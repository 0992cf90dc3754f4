#pragma once
// The screen of the Fail state (a cube fell off the board): a panel with its
// caption and the button that starts the run over.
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

struct FailUIDef {
  glm::vec4 shade{0.2f, 0.05f, 0.08f, 0.6f};
  PanelDef panel{"failPanel"};
  LabelDef title{"failTitle", "Oops!", 110, kCream, {0.5f, 1.0f}, {0, -60}, {800, 150}};
  LabelDef text{"failText", "A cube fell off the board.", 50, kCream, {0.5f, 0.55f}, {0, 0}, {800, 100}};
  ButtonDef retryButton{"retryButton", "TRY AGAIN", {0.5f, 0.0f}, {0, 70}, {520, 150}, kOrange};
};

class FailUI : public UIBase {
 public:
  // Builds the screen, called "failUI", as the last child of `canvas`.
  static FailUI* Create(engine::GameObject& canvas, const FailUIDef& def = {});

  // Where the button's intent goes; nullptr (the default) ignores taps.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  // The retry button: the run starts over.
  void NoThanksButton_OnClick();

  engine::ui::Button* retryButton = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
};

}  // namespace Brenvo::UI::UIs
