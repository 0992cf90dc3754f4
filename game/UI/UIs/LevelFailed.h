#pragma once
// The panel shown when the moves run out: its caption and the button that
// starts the run over. Hidden until the last move opens it.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Button;
}
namespace Brenvo::Interfaces {
class IGameFlow;
}

struct LevelFailedDef {
  glm::vec4 shade{0.2f, 0.05f, 0.08f, 0.55f};
  Brenvo::UI::PanelDef movesPanel{"outOfMovesPanel", {0.5f, 0.5f}, {0, 0}, {860, 600}, Brenvo::UI::kPanelShade};
  Brenvo::UI::LabelDef title{"outOfMovesTitle", "Out of moves", 84, Brenvo::UI::kCream, {0.5f, 1.0f}, {0, -70}, {800, 130}};
  Brenvo::UI::ButtonDef tryAgainButton{"tryAgainButton", "TRY AGAIN", {0.5f, 0.0f}, {0, 70}, {520, 150}, Brenvo::UI::kOrange};
};

class LevelFailed : public engine::Component {
 public:
  // Builds the panel, called "levelFailed", as the last child of `canvas`,
  // inactive.
  static LevelFailed* Create(engine::GameObject& canvas, const LevelFailedDef& def = {});

  // Where the button's intent goes; nullptr (the default) only closes the panel.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }
  void Open();
  // The button: the panel closes and the run starts over.
  void TryAgain();

  engine::ui::Button* tryAgainBtn = nullptr;

 private:
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
};
