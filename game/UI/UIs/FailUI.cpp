#include "UI/UIs/FailUI.h"

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"

namespace Brenvo::UI::UIs {

FailUI* FailUI::Create(engine::GameObject& canvas, const FailUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "failUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<FailUI>();
  screen->state = Managers::GameState::Fail;
  engine::GameObject* panel = UiFactory::RoundedPanel(*go, def.panel);
  UiFactory::Label(*panel, def.title);
  UiFactory::Label(*panel, def.text);
  // The button lives inside the screen's own tree, so it never outlives it.
  screen->retryButton = UiFactory::Button(*panel, def.retryButton, [screen] { screen->NoThanksButton_OnClick(); });
  return screen;
}

void FailUI::NoThanksButton_OnClick() {
  if (flow_) flow_->RetryLevel();
}

}  // namespace Brenvo::UI::UIs
