#include "UI/UIs/MenuUI.h"

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"

namespace Brenvo::UI::UIs {

MenuUI* MenuUI::Create(engine::GameObject& canvas, const MenuUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "menuUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<MenuUI>();
  screen->state = Managers::GameState::Menu;
  UiFactory::Label(*go, def.title);
  UiFactory::Label(*go, def.subtitle);
  // The button lives inside the screen's own tree, so it never outlives it.
  screen->playBtn = UiFactory::Button(*go, def.playButton, [screen] { screen->PlayButton_OnClick(); });
  return screen;
}

void MenuUI::PlayButton_OnClick() {
  if (flow_) flow_->StartLevel();
}

}  // namespace Brenvo::UI::UIs
