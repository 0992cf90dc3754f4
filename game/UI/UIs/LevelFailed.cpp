#include "UI/UIs/LevelFailed.h"

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"

using Brenvo::UI::UiFactory;

LevelFailed* LevelFailed::Create(engine::GameObject& canvas, const LevelFailedDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "levelFailed", def.shade, true);
  auto* panel = go->AddComponent<LevelFailed>();
  engine::GameObject* box = UiFactory::RoundedPanel(*go, def.movesPanel);
  UiFactory::Label(*box, def.title);
  // The button lives inside the panel's own tree, so it never outlives it.
  panel->tryAgainBtn = UiFactory::Button(*box, def.tryAgainButton, [panel] { panel->TryAgain(); });
  go->SetActive(false);
  return panel;
}

void LevelFailed::Open() { gameObject().SetActive(true); }

void LevelFailed::TryAgain() {
  gameObject().SetActive(false);
  if (flow_) flow_->RetryLevel();
}
