#pragma once
// The inventory panel: one row per currency, the rows with nothing in them
// hidden. A row that fills moves to the top, above the rows filled before
// it; a row that stays filled keeps its place. Refreshed whenever a
// resource reaches the character.
//
// The rows are the children of this object, stacked downwards from its top
// edge in sibling order (only the shown ones take room); the panel's
// background, when set, is sized to them and hidden while no row shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

namespace TaskSystem::Demo {

class UIItem;

class InventoryUI : public engine::Component {
 public:
  std::vector<UIItem*> Items;  // the rows, children of this object

  // Layout in reference pixels.
  float rowHeight = 120;
  float rowSpacing = 16;
  float padding = 24;
  engine::GameObject* background = nullptr;

  // Refreshes every row in Items order.
  void CheckValues();
  // The shown rows' currencies, top to bottom (dumps, tests).
  std::vector<const UIItem*> ShownRows() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A filled hidden row shows at the top; an empty shown row hides.
  void Apply(UIItem& row);
  void Layout();

  engine::Subscription collected_;
};

}  // namespace TaskSystem::Demo
