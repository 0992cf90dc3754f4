/*
 * Builds the inventory panel, its rows and the back button in a single pass. Background and row
 * parent are siblings with the same anchor, offset and size, so the rows lie over the background
 * without being its children. Each row's object and amount text go into `rows` in the order of the
 * definitions.
 */
#include "UI/UIs/IslandUI.h"

#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

IslandUI* IslandUI::Create(engine::GameObject& canvas, const std::vector<IslandRowDef>& rowDefs, const IslandUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "islandUI", {0, 0, 0, 0}, false);
  auto* screen = go->AddComponent<IslandUI>();

  // The background first, so the rows draw over it; the inventory sizes it.
  const float fullHeight = def.padding * 2 + static_cast<float>(rowDefs.size()) * (def.rowHeight + def.rowSpacing);
  // Three rows with the defaults give 24 * 2 + 3 * (120 + 16) = 456; the spacing after the last
  // row is counted too.
  screen->inventoryPanel = UiFactory::RoundedPanel(*go, "inventoryPanel", def.inventoryAnchor, def.inventoryOffset,
                                                   {def.inventoryWidth, fullHeight}, def.inventoryShade);
  screen->inventoryRows = UiFactory::Panel(*go, "inventory", def.inventoryAnchor, def.inventoryOffset,
                                           {def.inventoryWidth, fullHeight}, {0, 0, 0, 0});
  for (const IslandRowDef& r : rowDefs) {
    // Rows all start at the same spot, top centre with no offset; nothing here moves them apart.
    engine::GameObject* row = UiFactory::Panel(*screen->inventoryRows, "item_" + r.currency, {0.5f, 1.0f}, {0, 0},
                                               {def.inventoryWidth - def.padding * 2, def.rowHeight}, {0, 0, 0, 0});
    engine::GameObject* icon =
        UiFactory::Panel(*row, "icon", {0.0f, 0.5f}, {0, 0}, {def.iconSize, def.iconSize}, {1, 1, 1, 1});
    UiFactory::UseSprite(*icon->GetComponent<engine::ui::Image>(), r.icon);
    // The amount gets the width the icon leaves, less a gap of 16: 360 - 48 - 104 - 16 = 192 by
    // default.
    const float labelWidth = def.inventoryWidth - def.padding * 2 - def.iconSize - 16;
    engine::ui::Text* amount =
        UiFactory::Label(*row, "amount", "0", def.amountFontSize, kCream, {1.0f, 0.5f}, {0, 0}, {labelWidth, def.rowHeight});
    amount->SetAlignment(engine::TextAlign::Right);
    amount->SetWrap(false);
    amount->SetBold(true);
    screen->rows.push_back({row, amount});
  }

  screen->backBtn = UiFactory::Button(*go, def.backButton, {});
  return screen;
}

}  // namespace Brenvo::UI::UIs
