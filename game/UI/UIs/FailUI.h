#pragma once
// The screen of the Fail state (a cube fell off the board). Two button
// groups: with adverts, "no thanks" and "continue"; without (our build), the
// retry button alone. Both "no thanks" and retry start the run over.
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
  PanelDef panel{"failPanel", {0.5f, 0.5f}, {0, 0}, {900, 760}, kPanelShade};
  // A round badge with the broken-board mark over the panel's top edge.
  PanelDef badge{"failBadge", {0.5f, 1.0f}, {0, 110}, {220, 220}, {0.86f, 0.26f, 0.3f, 1}};
  LabelDef badgeText{"failBadgeText", "!", 150, kCream};
  LabelDef title{"failTitle", "Oops!", 110, kCream, {0.5f, 1.0f}, {0, -130}, {800, 150}};
  LabelDef text{"failText", "A cube fell off the board.", 50, kCream, {0.5f, 0.55f}, {0, -20}, {800, 100}};
  ButtonDef retryButton{"retryButton", "TRY AGAIN", {0.5f, 0.0f}, {0, 80}, {560, 160}, kOrange};
  ButtonDef continueButton{"continueButton", "CONTINUE", {0.5f, 0.0f}, {0, 230}, {560, 150}, kGreen};
  ButtonDef noThanksButton{"noThanksButton", "No thanks", {0.5f, 0.0f}, {0, 70}, {400, 110}, {0.45f, 0.42f, 0.55f, 1}};
};

class FailUI : public UIBase {
 public:
  // Builds the screen, called "failUI", as the last child of `canvas`.
  static FailUI* Create(engine::GameObject& canvas, const FailUIDef& def = {});

  // Where the buttons' intent goes; nullptr (the default) ignores taps.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  // Binds the buttons and shows the group `adsIntegrated` chooses. Once.
  void Initialize(bool adsIntegrated);
  // The advert's continue: there is no advert to show, so only a log line.
  void ContinueButton_OnClick();
  // No thanks and retry: the run starts over.
  void NoThanksButton_OnClick();

  engine::ui::Button* noThanksButton = nullptr;
  engine::ui::Button* continueButton = nullptr;
  engine::ui::Button* retryButton = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
  bool initialized_ = false;
};

}  // namespace Brenvo::UI::UIs
