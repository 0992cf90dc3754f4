/*
 * Builds the strip in one pass and keeps pointers to the three value texts and the task row; the
 * captions are created and not kept.
 */
#include "UI/UIs/TopPanel.h"

#include "UI/UiFactory.h"
#include "engine/core/game_object.h"

namespace Brenvo::UI::UIs {

TopPanel* TopPanel::Create(engine::GameObject& canvas, const TopPanelDef& def) {
  // The root asks for hits; the boxes inside keep the default, false.
  engine::GameObject* go = UiFactory::RoundedPanel(canvas, def.panel, true);
  auto* panel = go->AddComponent<TopPanel>();
  panel->playerLvl = UiFactory::Label(*go, def.level);
  engine::GameObject* movesBox = UiFactory::RoundedPanel(*go, def.movesBox);
  panel->numberOfMoves = UiFactory::Label(*movesBox, def.moves);
  UiFactory::Label(*go, def.movesCaption);
  engine::GameObject* goldBox = UiFactory::RoundedPanel(*go, def.goldBox);
  panel->goldText = UiFactory::Label(*goldBox, def.gold);
  UiFactory::Label(*go, def.goldCaption);
  // With alpha 0 and no hits asked for, Panel adds no Image here.
  panel->taskPanel = UiFactory::Panel(*go, def.taskRow.name, def.taskRow.anchor, def.taskRow.offset, def.taskRow.size,
                                      def.taskRow.color);
  return panel;
}

}  // namespace Brenvo::UI::UIs
