#pragma once
// The hub's screen: the gold total, the energy with its count-down, the play
// button with the next level, the island button and the zoom slider. It only
// builds the elements; the energy manager and the camera rig fill them.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace Brenvo::UI::UIs {

struct HubUIDef {
  PanelDef goldBox{"goldBox", {0.0f, 1.0f}, {40, -50}, {340, 130}, kPanelShade};
  LabelDef gold{"goldText", "0", 64, kCream, {0.5f, 0.5f}, {50, 0}, {220, 110}};
  PanelDef energyBox{"energyBox", {1.0f, 1.0f}, {-40, -50}, {520, 180}, kPanelShade};
  LabelDef energy{"energyText", "Energy: 10/10", 52, kCream, {0.5f, 0.68f}, {0, 0}, {480, 70}};
  LabelDef timer{"timerText", "Full!", 44, {1.0f, 0.86f, 0.4f, 1}, {0.5f, 0.28f}, {0, 0}, {480, 60}};
  ButtonDef playButton{"playBtn", "Level: 1", {0.5f, 0.0f}, {0, 330}, {640, 190}, kGreen};
  LabelDef cost{"energyCost", "A level costs 5 energy", 42, kCream, {0.5f, 0.0f}, {0, 260}, {700, 60}};
  ButtonDef islandButton{"islandBtn", "Island", {0.0f, 0.0f}, {50, 70}, {340, 130}, kOrange};
  LabelDef islandSoon{"islandSoon", "coming soon", 36, kCream, {0.0f, 0.0f}, {50, 205}, {340, 50}};
  PanelDef zoomBox{"zoomSlider", {1.0f, 0.0f}, {-50, 100}, {340, 64}, {0.16f, 0.13f, 0.28f, 0.6f}};
  glm::vec4 zoomFill{1.0f, 0.86f, 0.4f, 1};
  LabelDef zoomCaption{"zoomCaption", "Zoom", 36, kCream, {1.0f, 0.0f}, {-50, 180}, {340, 50}};
  glm::vec4 disabledTint{0.55f, 0.55f, 0.6f, 1};
};

class HubUI : public engine::Component {
 public:
  // Builds the screen, called "hubUI", as the last child of `canvas`.
  static HubUI* Create(engine::GameObject& canvas, const HubUIDef& def = {});

  // The island button is shown disabled until the island scene exists.
  void SetIslandAvailable(bool available);

  engine::ui::Text *goldText = nullptr, *energyText = nullptr, *timerText = nullptr, *playBtnText = nullptr;
  engine::ui::Button *playBtn = nullptr, *islandBtn = nullptr;
  engine::ui::Slider* zoomSlider = nullptr;
  engine::GameObject* islandSoon = nullptr;
};

}  // namespace Brenvo::UI::UIs
