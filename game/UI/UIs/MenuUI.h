#pragma once
// The screen of the Menu state: the title, the level about to be played, the
// start area that starts play the moment a finger touches it, and the
// settings button with its panel.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "UI/UIBase.h"
#include "UI/UIs/SettingsUI.h"
#include "engine/tween/tween_handle.h"

namespace engine::ui {
class Button;
class EventTrigger;
class Text;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
}

namespace Brenvo::UI::UIs {

struct MenuUIDef {
  glm::vec4 shade{0.1f, 0.08f, 0.2f, 0.45f};
  // Everything below the top panel: a touch anywhere there starts play.
  PanelDef startArea{"startButtonEventTrigger", {0.5f, 0.0f}, {0, 0}, {1080, 1600}, {0, 0, 0, 0}};
  LabelDef title{"title", "BRENVO", 170, kCream, {0.5f, 0.72f}, {0, 0}, {1000, 220}};
  LabelDef subtitle{"subtitle", "Merge fruit cubes. Feed the pyramid.", 50, kCream, {0.5f, 0.63f}, {0, 0}, {1000, 90}};
  PanelDef levelBadge{"levelBadge", {0.5f, 0.5f}, {0, 0}, {420, 120}, kOrange};
  LabelDef level{"menuLevel", "Level 1", 64, kCream};
  LabelDef startCaption{"startCaption", "TAP TO PLAY", 96, kCream, {0.5f, 0.3f}, {0, 0}, {900, 140}};
  LabelDef startHint{"startHint", "Drag to aim, let go to shoot", 42, {1, 0.97f, 0.9f, 0.8f}, {0.5f, 0.23f}, {0, 0},
                     {900, 70}};
  // The caption breathes so the screen reads as waiting for a touch.
  float captionPulse = 0.08f;
  float captionPulseSeconds = 0.8f;
  ButtonDef settingsButton{"settingsButton", "", {1.0f, 1.0f}, {-40, -320}, {130, 130}, {0.36f, 0.3f, 0.62f, 1}};
  SettingsUIDef settings;
};

class MenuUI : public UIBase {
 public:
  // Builds the screen, called "menuUI", as the last child of `canvas`.
  // `sprites` names the settings toggles' faces; it must outlive the screen.
  static MenuUI* Create(engine::GameObject& canvas, const Data::Sprites& sprites, const MenuUIDef& def = {});

  // Where the start area's intent goes; nullptr (the default) ignores touches.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  // Wires the start area (pointer-down), the settings button, the panel's
  // close buttons and toggles, then initialises the panel. Once.
  void Initialize();
  void PlayButton_OnClick();
  void EnableSettingsPanel();
  void DisableSettingsPanel();
  void OnShow() override;
  void OnHide() override;
  // The level the start area will play.
  void SetLevel(int level);

  SettingsUI* settingsUI = nullptr;
  engine::ui::EventTrigger* startButtonEventTrigger = nullptr;
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Text* levelText = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
  engine::ui::Text* startCaption_ = nullptr;
  float pulse_ = 0.08f;
  float pulseSeconds_ = 0.8f;
  engine::TweenHandle pulseTween_;
  bool initialized_ = false;
};

}  // namespace Brenvo::UI::UIs
