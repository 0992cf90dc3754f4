#include "UI/UIs/WinUI.h"

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"

namespace Brenvo::UI::UIs {

WinUI* WinUI::Create(engine::GameObject& canvas, const WinUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "winUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<WinUI>();
  screen->state = Managers::GameState::Win;
  engine::GameObject* panel = UiFactory::RoundedPanel(*go, def.panel);
  UiFactory::Label(*panel, def.title);
  UiFactory::Label(*panel, def.text);
  // The button lives inside the screen's own tree, so it never outlives it.
  screen->nextButton = UiFactory::Button(*panel, def.nextButton, [screen] { screen->GetButton_OnClick(); });
  return screen;
}

void WinUI::GetButton_OnClick() {
  if (flow_) flow_->ContinueAfterTutorial();
}

}  // namespace Brenvo::UI::UIs
