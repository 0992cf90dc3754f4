/*
 * Builds the fail screen and turns its button taps into calls on the game flow. Create makes all
 * three buttons but leaves the retry button alone visible and already bound, so a retry can be
 * tapped before Initialize has run. Initialize then binds the other two and picks the visible
 * group.
 */
#include "UI/UIs/FailUI.h"

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace Brenvo::UI::UIs {

FailUI* FailUI::Create(engine::GameObject& canvas, const FailUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "failUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<FailUI>();
  screen->state = Managers::GameState::Fail;
  engine::GameObject* panel = UiFactory::RoundedPanel(*go, def.panel);
  engine::GameObject* badge = UiFactory::RoundedPanel(*panel, def.badge);
  UiFactory::Label(*badge, def.badgeText);
  UiFactory::Label(*panel, def.title);
  UiFactory::Label(*panel, def.text);
  // The buttons live inside the screen's own tree, so they never outlive it.
  screen->retryButton = UiFactory::Button(*panel, def.retryButton, nullptr);
  screen->continueButton = UiFactory::Button(*panel, def.continueButton, nullptr);
  screen->noThanksButton = UiFactory::Button(*panel, def.noThanksButton, nullptr);
  // Until initialised, the build without adverts.
  screen->continueButton->gameObject().SetActive(false);
  screen->noThanksButton->gameObject().SetActive(false);
  screen->retryButton->onClick().Add([screen] { screen->NoThanksButton_OnClick(); });
  return screen;
}

// The guard keeps a second call from adding the listeners twice, which would make one tap restart
// the run twice; a later call with another value therefore changes nothing. With true the retry
// button gives way to the other two.
void FailUI::Initialize(bool adsIntegrated) {
  if (initialized_) return;
  initialized_ = true;
  noThanksButton->onClick().Add([this] { NoThanksButton_OnClick(); });
  continueButton->onClick().Add([this] { ContinueButton_OnClick(); });
  noThanksButton->gameObject().SetActive(adsIntegrated);
  continueButton->gameObject().SetActive(adsIntegrated);
  retryButton->gameObject().SetActive(!adsIntegrated);
}

void FailUI::ContinueButton_OnClick() { engine::Log::Info("ContinueButton_OnClick"); }

void FailUI::NoThanksButton_OnClick() {
  if (flow_) flow_->RetryLevel();
}

}  // namespace Brenvo::UI::UIs
