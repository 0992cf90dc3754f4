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
  PanelDef goldBox{"goldBox", {0.0f, 1.0f}, {230, -110}, {380, 120}, kPanelShade};
  LabelDef gold{"goldText", "0", 60, kCream, {0.5f, 0.5f}, {40, 0}, {260, 100}};
  PanelDef energyBox{"energyBox", {1.0f, 1.0f}, {-290, -130}, {500, 170}, kPanelShade};
  LabelDef energy{"energyText", "Energy: 10/10", 52, kCream, {0.5f, 0.68f}, {0, 0}, {480, 70}};
  LabelDef timer{"timerText", "Full!", 44, {1.0f, 0.86f, 0.4f, 1}, {0.5f, 0.28f}, {0, 0}, {480, 60}};
  ButtonDef playButton{"playBtn", "Level: 1", {0.5f, 0.0f}, {0, 330}, {640, 190}, kGreen};
  LabelDef cost{"energyCost", "Play costs 5 energy", 40, kCream, {0.5f, 0.0f}, {0, 200}, {700, 60}};
  ButtonDef islandButton{"islandBtn", "Island", {0.0f, 0.0f}, {230, 110}, {340, 130}, kOrange};
  LabelDef islandSoon{"islandSoon", "soon", 34, kCream, {0.0f, 0.0f}, {230, 30}, {340, 50}};
  PanelDef zoomBox{"zoomSlider", {1.0f, 0.0f}, {-230, 110}, {340, 56}, {0.16f, 0.13f, 0.28f, 0.6f}};
  glm::vec4 zoomFill{1.0f, 0.86f, 0.4f, 1};
  LabelDef zoomCaption{"zoomCaption", "Zoom", 34, kCream, {1.0f, 0.0f}, {-230, 175}, {340, 50}};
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
