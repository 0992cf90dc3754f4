#pragma once
// The island's screen: the inventory panel (one row per currency, an icon
// and the amount) and the back button to the hub. It only builds the
// elements; the island's inventory fills and orders the rows, and the scene
// gives the button its command.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Brenvo::UI::UIs {

struct IslandRowDef {
  std::string currency;  // names the row "item_<currency>"
  std::string icon;      // sprite name
};

struct IslandUIDef {
  // The panel's top edge sits at `inventoryTop` below the screen's top right.
  glm::vec2 inventoryAnchor{1.0f, 1.0f};
  glm::vec2 inventoryOffset{-40, -50};
  float inventoryWidth = 360;
  glm::vec4 inventoryShade = kPanelShade;
  float rowHeight = 120;
  float rowSpacing = 16;
  float padding = 24;
  float iconSize = 104;
  float amountFontSize = 72;
  ButtonDef backButton{"backBtn", "Back", {0.0f, 1.0f}, {40, -50}, {300, 130}, kOrange};
};

class IslandUI : public engine::Component {
 public:
  struct Row {
    engine::GameObject* object = nullptr;
    engine::ui::Text* amount = nullptr;
  };

  // Builds the screen, called "islandUI", as the last child of `canvas`,
  // with one row per entry of `rows`, in that order.
  static IslandUI* Create(engine::GameObject& canvas, const std::vector<IslandRowDef>& rows, const IslandUIDef& def = {});

  engine::GameObject* inventoryPanel = nullptr;  // the panel's background
  engine::GameObject* inventoryRows = nullptr;   // the rows' parent
  std::vector<Row> rows;
  engine::ui::Button* backBtn = nullptr;
};

}  // namespace Brenvo::UI::UIs
