#pragma once
// The panel at the top of the game screen: the level caption, moves and gold,
// and the row that holds the task images. Always shown; it takes hits like
// any visible image, so a release over it never shoots.
#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

namespace Brenvo::UI::UIs {

struct TopPanelDef {
  PanelDef panel{"topMainPanel", {0.5f, 1.0f}, {0, -40}, {1000, 250}, kPanelShade};
  LabelDef level{"playerLvl", "Level 1", 54, kCream, {0.5f, 1.0f}, {0, -20}, {400, 70}};
  PanelDef movesBox{"movesBox", {0.0f, 1.0f}, {30, -20}, {250, 90}, kOrange};
  LabelDef moves{"numberOfMoves", "10", 62, kCream};
  LabelDef movesCaption{"movesCaption", "MOVES", 30, kCream, {0.0f, 1.0f}, {30, -112}, {250, 40}};
  PanelDef goldBox{"goldBox", {1.0f, 1.0f}, {-30, -20}, {250, 90}, {0.98f, 0.78f, 0.2f, 1}};
  LabelDef gold{"goldText", "0", 56, kInk};
  LabelDef goldCaption{"goldCaption", "GOLD", 30, kCream, {1.0f, 1.0f}, {-30, -112}, {250, 40}};
  // An invisible container along the panel's bottom edge.
  PanelDef taskRow{"taskPanel", {0.5f, 0.0f}, {0, 20}, {660, 120}, {0, 0, 0, 0}};
};

class TopPanel : public engine::Component {
 public:
  // Builds the panel, called "topMainPanel", as the last child of `canvas`.
  static TopPanel* Create(engine::GameObject& canvas, const TopPanelDef& def = {});

  engine::ui::Text *playerLvl = nullptr, *numberOfMoves = nullptr, *goldText = nullptr;
  engine::GameObject* taskPanel = nullptr;
};

}  // namespace Brenvo::UI::UIs
