/*
 * Builds the in-game screen with one hidden level caption and rewrites that caption on request.
 */
#include "UI/UIs/InGameUI.h"

#include <fmt/format.h>

#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

InGameUI* InGameUI::Create(engine::GameObject& canvas, const InGameUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "inGameUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<InGameUI>();
  screen->state = Managers::GameState::InGame;
  screen->currentLevelText = UiFactory::Label(*go, def.level);
  screen->currentLevelText->gameObject().SetActive(false);
  return screen;
}

// Leaves the caption's visibility alone and does nothing if there is no caption; level 7 gives
// "Level 7".
void InGameUI::UpdateCurrentLevelText(int level) {
  if (currentLevelText) currentLevelText->SetText(fmt::format("Level {}", level));
}

}  // namespace Brenvo::UI::UIs
