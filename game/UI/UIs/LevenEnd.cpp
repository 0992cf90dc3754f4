#include "UI/UIs/LevenEnd.h"

#include <fmt/format.h>

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

using Brenvo::UI::UiFactory;

LevenEnd* LevenEnd::Create(engine::GameObject& canvas, const LevenEndDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "LevelEnding", def.shade, true);
  auto* panel = go->AddComponent<LevenEnd>();
  engine::GameObject* box = UiFactory::RoundedPanel(*go, def.panel);
  panel->title = UiFactory::Label(*box, def.title);
  // The button lives inside the panel's own tree, so it never outlives it.
  panel->nextLevelBtn = UiFactory::Button(*box, def.nextLevelButton, [panel] { panel->NextLevel(); });
  go->SetActive(false);
  return panel;
}

void LevenEnd::Open(int reachedLevel) {
  if (title) title->SetText(fmt::format("Level {} reached!", reachedLevel));
  gameObject().SetActive(true);
}

void LevenEnd::NextLevel() {
  gameObject().SetActive(false);
  if (flow_) flow_->NextLevel();
}
