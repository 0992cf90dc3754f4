#include "UI/UIs/LoadingUI.h"

#include "UI/UiFactory.h"

namespace Brenvo::UI::UIs {

LoadingUI* LoadingUI::Create(engine::GameObject& canvas, const LoadingUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "loadingUI", def.background, true);
  auto* screen = go->AddComponent<LoadingUI>();
  screen->hasState = false;
  screen->loadingText = UiFactory::Label(*go, def.loadingText);
  return screen;
}

}  // namespace Brenvo::UI::UIs
