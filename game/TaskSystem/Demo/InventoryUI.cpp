/*
 * Rereads the rows' values at start and whenever a resource arrives, shows or hides each row, then
 * restacks the panel. Layout has to come after Apply, since it goes by which rows are active and
 * by their sibling order, and Apply changes both.
 */
#include "TaskSystem/Demo/InventoryUI.h"

#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/UIItem.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace TaskSystem::Demo {

void InventoryUI::Start() {
  for (UIItem* row : Items) {
    if (!row) continue;
    row->UpdateCurrentValue();
    if (row->desiredValue <= 0) row->gameObject().SetActive(false);
    Apply(*row);
  }
  Layout();
}

void InventoryUI::OnEnable() {
  // The handler captures this, so the subscription must be released on disabling.
  collected_ = DemoEvents::OnResourcesCollected.Subscribe([this] { CheckValues(); });
}

void InventoryUI::OnDisable() { collected_.Release(); }

void InventoryUI::CheckValues() {
  for (UIItem* row : Items) {
    if (!row) continue;
    row->UpdateCurrentValue();
    Apply(*row);
  }
  Layout();
}

void InventoryUI::Apply(UIItem& row) {
  engine::GameObject& go = row.gameObject();
  if (row.desiredValue > 0 && !go.activeSelf()) {
    go.SetActive(true);
    // When two rows fill in one refresh, the later one in Items ends up on top.
    go.transform().SetSiblingIndex(0);
  } else if (row.desiredValue <= 0 && go.activeSelf()) {
    // A spent currency (also one below zero) is as empty as one never filled.
    go.SetActive(false);
  }
}

std::vector<const UIItem*> InventoryUI::ShownRows() const {
  std::vector<const UIItem*> out;
  for (const engine::Transform* child : transform().children())
    if (const auto* row = child->gameObject().GetComponent<UIItem>(); row && child->gameObject().activeSelf())
      out.push_back(row);
  return out;
}

void InventoryUI::Layout() {
  // y is the distance down from the panel's top edge to the next row's top. With the default sizes
  // the first row sits at 24 and the second at 24 + 120 + 16 = 160.
  float y = padding;
  int shown = 0;
  for (engine::Transform* child : transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (!go.activeSelf() || !go.GetComponent<UIItem>()) continue;
    auto& rect = engine::ui::RectTransform::Of(go);
    rect.Place({0.5f, 1.0f}, {0, -y}, rect.sizeDelta());
    y += rowHeight + rowSpacing;
    ++shown;
  }
  if (background) {
    background->SetActive(shown > 0);
    auto& rect = engine::ui::RectTransform::Of(*background);
    // y has already stepped past a spacing that no row follows, so it is taken back: two rows
    // leave y at 296, and the height is 296 - 16 + 24 = 304.
    rect.SetSizeDelta({rect.sizeDelta().x, shown > 0 ? y - rowSpacing + padding : 0});
  }
}

}  // namespace TaskSystem::Demo
