/*
 * Builds the hub's elements under one full-screen object and keeps pointers to those that change
 * later. Create fills the public fields as it goes, so code that writes the gold, energy, timer or
 * level text reaches them through the component. The other method switches the island button and
 * its caption together.
 */
#include "UI/UIs/HubUI.h"

#include "Tweens/ScaleYoYoTween.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

HubUI* HubUI::Create(engine::GameObject& canvas, const HubUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "hubUI", {0, 0, 0, 0}, false);
  auto* screen = go->AddComponent<HubUI>();

  engine::GameObject* goldBox = UiFactory::RoundedPanel(*go, def.goldBox);
  engine::GameObject* coin = UiFactory::Panel(*goldBox, "goldIcon", {0.0f, 0.5f}, {24, 0}, {90, 90}, {1, 1, 1, 1});
  UiFactory::UseSprite(*coin->GetComponent<engine::ui::Image>(), "coin");
  screen->goldText = UiFactory::Label(*goldBox, def.gold);

  engine::GameObject* energyBox = UiFactory::RoundedPanel(*go, def.energyBox);
  screen->energyText = UiFactory::Label(*energyBox, def.energy);
  screen->timerText = UiFactory::Label(*energyBox, def.timer);

  // Taps go to whoever listens on the button (the energy manager).
  screen->playBtn = UiFactory::Button(*go, def.playButton, {});
  screen->playBtn->gameObject().AddComponent<Tweens::ScaleYoYoTween>();  // play is what the hub is for
  // The caption is a text inside the button's own tree, kept so that the level can change without
  // rebuilding the button.
  screen->playBtnText = screen->playBtn->gameObject().GetComponentInChildren<engine::ui::Text>();
  UiFactory::Label(*go, def.cost);

  screen->islandBtn = UiFactory::Button(*go, def.islandButton, {});
  screen->islandBtn->SetTints({1, 1, 1, 1}, {0.85f, 0.85f, 0.85f, 1}, def.disabledTint);
  screen->islandSoon = &UiFactory::Label(*go, def.islandSoon)->gameObject();

  engine::GameObject* zoom = UiFactory::RoundedPanel(*go, def.zoomBox, true);
  screen->zoomSlider = zoom->AddComponent<engine::ui::Slider>();
  // It shows the zoom; pinching and the wheel change it.
  screen->zoomSlider->SetInteractable(false);
  engine::GameObject* fill = UiFactory::Panel(*zoom, "Fill", {0, 0}, {0, 0}, {0, 0}, def.zoomFill);
  auto& fillRect = engine::ui::RectTransform::Of(*fill);
  // The fill spans the box's width and the middle 60% of its height, 0.6 * 64 = 38.4 with the
  // default box; the zero size delta adds nothing to that.
  fillRect.SetAnchors({0, 0.2f}, {1, 0.8f});
  fillRect.SetSizeDelta({0, 0});
  UiFactory::UseSprite(*fill->GetComponent<engine::ui::Image>(), "panel_rounded", true);
  screen->zoomSlider->SetFillRect(&fillRect);
  UiFactory::Label(*go, def.zoomCaption);
  return screen;
}

// The caption shows when the button is disabled and hides when it is enabled. Create does not call
// this, so the first call settles the pair.
void HubUI::SetIslandAvailable(bool available) {
  if (islandBtn) islandBtn->SetInteractable(available);
  if (islandSoon) islandSoon->SetActive(!available);
}

}  // namespace Brenvo::UI::UIs
