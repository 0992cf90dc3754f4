#include "UI/UIs/MenuUI.h"

#include <fmt/format.h>

#include "Interfaces/IGameFlow.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

MenuUI* MenuUI::Create(engine::GameObject& canvas, const Data::Sprites& sprites, const MenuUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "menuUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<MenuUI>();
  screen->state = Managers::GameState::Menu;
  screen->pulse_ = def.captionPulse;
  screen->pulseSeconds_ = def.captionPulseSeconds;

  // The texts stand inside the start area: a touch on them still starts play.
  const PanelDef& a = def.startArea;
  engine::GameObject* area = UiFactory::Panel(*go, a.name, a.anchor, a.offset, a.size, a.color, true);
  screen->startButtonEventTrigger = area->AddComponent<engine::ui::EventTrigger>();
  UiFactory::Label(*area, def.title);
  UiFactory::Label(*area, def.subtitle);
  engine::GameObject* badge = UiFactory::RoundedPanel(*area, def.levelBadge);
  screen->levelText = UiFactory::Label(*badge, def.level);
  screen->startCaption_ = UiFactory::Label(*area, def.startCaption);
  UiFactory::Label(*area, def.startHint);

  // Over the start area, so their touches never start play; the button over
  // the panel's backdrop, so it always switches the panel.
  screen->settingsUI = SettingsUI::Create(*go, sprites, def.settings);
  screen->settingsButton = UiFactory::Button(*go, def.settingsButton, nullptr);
  // Three bars: the sign of a settings menu, drawn with plain rectangles.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* bar = UiFactory::Panel(screen->settingsButton->gameObject(), fmt::format("bar{}", i),
                                               {0.5f, 0.5f}, {0, 26.0f - 26.0f * static_cast<float>(i)},
                                               {def.settingsButton.size.x * 0.5f, 12}, kCream);
    UiFactory::UseSprite(*bar->GetComponent<engine::ui::Image>(), "button_rounded", true);
    bar->GetComponent<engine::ui::Image>()->SetSliceScale(0.12f);
    bar->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  }
  return screen;
}

void MenuUI::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // On the touch itself, not on release: play starts even if the finger then
  // slides off the area.
  startButtonEventTrigger->AddEntry(engine::ui::kPointerDown,
                                    [this](const engine::ui::PointerEvent&) { PlayButton_OnClick(); });
  settingsButton->onClick().Add([this] { EnableSettingsPanel(); });
  for (engine::ui::Button* close : settingsUI->closeButtons) close->onClick().Add([this] { DisableSettingsPanel(); });
  settingsUI->Initialize();
}

void MenuUI::PlayButton_OnClick() {
  if (flow_) flow_->StartLevel();
}

void MenuUI::EnableSettingsPanel() { settingsUI->OnShow(); }
void MenuUI::DisableSettingsPanel() { settingsUI->OnHide(); }

void MenuUI::OnShow() {
  UIBase::OnShow();
  if (!startCaption_ || pulseTween_) return;
  startCaption_->transform().SetLocalScale(glm::vec3(1.0f));
  pulseTween_ = engine::Tween::Scale(startCaption_->transform(), 1.0f + pulse_, pulseSeconds_)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

void MenuUI::OnHide() {
  UIBase::OnHide();
  pulseTween_.Kill();
  pulseTween_ = {};
}

void MenuUI::SetLevel(int level) {
  if (levelText) levelText->SetText(fmt::format("Level {}", level));
}

}  // namespace Brenvo::UI::UIs
