/*
 * Shows the currency counters and flies icons to them when currency is earned. Create builds a row
 * of counters and a fixed pool of inactive floating icons; Initialize then pairs counters with
 * currencies by index, filling the two maps that text updates and bursts look up. AnimateEarnByUI
 * and AnimateEarn both come down to a screen point for AnimateEarnFrom, which launches pooled
 * icons, and Land ends a flight and frees its icon. The display can be up for its game state or
 * for a burst alone: shownForBurst_ tells the two apart, and the second ends in a timed hide.
 */
#include "UI/UIs/EconomyUI.h"

#include <cmath>

#include <fmt/format.h>

#include "UI/UiFactory.h"
#include "Util/AbbreviationUtility.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

using engine::ui::RectTransform;

EconomyUI* EconomyUI::Create(engine::GameObject& canvas, const EconomyUIDef& def) {
  engine::GameObject* go = canvas.runtime().CreateObject("economyUI", &canvas);
  RectTransform::Of(*go).Stretch();
  auto* screen = go->AddComponent<EconomyUI>();
  screen->state = Managers::GameState::Menu;
  screen->def_ = def;
  for (int i = 0; i < def.counters; ++i) {
    const glm::vec2 at = def.firstCounter + glm::vec2((def.counterSize.x + def.counterGap) * static_cast<float>(i), 0);
    engine::GameObject* pill =
        UiFactory::RoundedPanel(*go, fmt::format("currencyCounters[{}]", i), {0, 1}, at, def.counterSize, def.counterColor);
    engine::GameObject* icon = UiFactory::Panel(*pill, fmt::format("currenyImages[{}]", i), {0.0f, 0.5f},
                                                {12 + def.iconSize.x * 0.5f, 0}, def.iconSize, {1, 1, 1, 1});
    // Centred pivot: the landing punch swells the icon in place.
    RectTransform::Of(*icon).SetPivot({0.5f, 0.5f});
    // Set again for the new pivot: the centre goes half the icon's width plus a margin of 12 from
    // the left edge, so 42 for an icon 60 wide.
    RectTransform::Of(*icon).SetAnchoredPosition({12 + def.iconSize.x * 0.5f, 0});
    auto* image = icon->GetComponent<engine::ui::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    screen->currenyImages.push_back(image);
    // Margins of 12 on both sides of the icon. With a counter 260 wide and an icon 60 wide this is
    // 84, which leaves the text 260 - 84 - 16 = 160.
    const float textLeft = 24 + def.iconSize.x;
    engine::ui::Text* text = UiFactory::Label(*pill, fmt::format("currencyTexts[{}]", i), "0", def.fontSize, kCream,
                                              {1.0f, 0.5f}, {-16, 0}, {def.counterSize.x - textLeft - 16, def.counterSize.y});
    text->SetRaycastTarget(false);
    screen->currencyTexts.push_back(text);
  }
  // Drawn over the counters; free while inactive.
  for (int i = 0; i < def.floatingImages; ++i) {
    engine::GameObject* f = UiFactory::Panel(*go, fmt::format("floatingImages[{}]", i), {0.5f, 0.5f}, {0, 0}, def.iconSize,
                                             {1, 1, 1, 1});
    auto* image = f->GetComponent<engine::ui::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    screen->floatingImages.push_back(image);
    f->SetActive(false);
  }
  return screen;
}

void EconomyUI::Initialize(const std::vector<Data::Currency>& currencies,
                           const std::map<Data::CurrencyType, int>& amounts) {
  // Only the first call counts; later currencies or amounts passed here are ignored.
  if (initialized_) return;
  initialized_ = true;
  for (std::size_t i = 0; i < currencies.size(); ++i) {
    if (i >= currencyTexts.size() || i >= currenyImages.size()) {
      engine::Log::Warning("economy display: {} currencies, only {} counters", currencies.size(), currencyTexts.size());
      break;
    }
    const Data::CurrencyType t = currencies[i].currencyType;
    CurrencyTypesImages[t] = currenyImages[i];
    _currencyTypesTexts[t] = currencyTexts[i];
    const auto it = amounts.find(t);
    const int a = it == amounts.end() ? 0 : it->second;
    // A count from a to a: it writes the starting amount without running up from 0.
    UpdateCurrencyText(t, a, a);
    UpdateCurrencyImage(*currenyImages[i], currencies[i].currencySprite);
  }
  // Unused counters (more built than in play) stay out of sight.
  for (std::size_t i = currencies.size(); i < currencyTexts.size(); ++i)
    if (auto* parent = currencyTexts[i]->transform().parent()) parent->gameObject().SetActive(false);
  OnHide();
}

void EconomyUI::UpdateCurrencyText(Data::CurrencyType currencyType, int previousAmount, int currencyAmount) {
  // The text is looked up at each step, so a count may start before the
  // counters are tied to their currencies.
  engine::Tween::ToInt(runtime(), [previousAmount] { return previousAmount; },
                       [this, currencyType](int value) {
                         const auto it = _currencyTypesTexts.find(currencyType);
                         // A lookup with find leaves the map alone when the currency has no
                         // counter, and that step writes nothing.
                         if (it != _currencyTypesTexts.end())
                           it->second->SetText(Util::AbbreviationUtility::Abbreviate(value));
                       },
                       currencyAmount, def_.countSeconds)
      .SetTarget(&gameObject());
}

void EconomyUI::UpdateCurrencyImage(engine::ui::Image& image, const std::string& currencySprite) {
  if (!UiFactory::UseSprite(image, currencySprite))
    engine::Log::Warning("economy display: no sprite named \"{}\"", currencySprite);
}

void EconomyUI::DisableFloatingImage(engine::ui::Image& image) { image.gameObject().SetActive(false); }

engine::Routine EconomyUI::DisableUIAfterDelay(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Cleared with the hide, so the next burst shows the display afresh and does not try to stop
  // this finished routine.
  shownForBurst_ = false;
  gameObject().SetActive(false);
}

void EconomyUI::OnShow() {
  // Shown by its state: a burst's pending hide no longer applies.
  if (shownForBurst_) StopRoutine(hideRoutine_);
  // From here KeepShownFor sees a display shown by its state and leaves it up with no timed hide.
  shownForBurst_ = false;
  UIBase::OnShow();
}

void EconomyUI::KeepShownFor(float seconds) {
  if (gameObject().activeSelf() && !shownForBurst_) return;  // shown by its state
  // A burst that follows another replaces the pending hide with its own, or the earlier one would
  // hide the display during the new flights.
  if (shownForBurst_) StopRoutine(hideRoutine_);
  // The base version only activates the object; this class's OnShow marks the display as shown by
  // its state.
  UIBase::OnShow();
  shownForBurst_ = true;
  hideRoutine_ = StartRoutine(DisableUIAfterDelay(seconds));
}

// An inactive icon is a free one, so activating it is what claims it; nullptr means that all are
// in use.
engine::ui::Image* EconomyUI::FreeIcon() const {
  for (engine::ui::Image* image : floatingImages)
    if (!image->gameObject().activeSelf()) return image;
  return nullptr;
}

void EconomyUI::AnimateEarnByUI(Data::CurrencyType currencyType, float amount, engine::ui::Image* /*sellIcon*/) {
  auto* input = runtime().Service<engine::Input>();
  // Starts at the pointer, or at the screen point (0, 0) when there is no input service.
  AnimateEarnFrom(input ? input->pointer().position : glm::vec2(0.0f), currencyType, amount);
}

void EconomyUI::AnimateEarn(const engine::GameObject& spawnAt, const engine::Camera& camera,
                            Data::CurrencyType currencyType, float amount) {
  const glm::vec3 s = camera.WorldToScreenPoint(spawnAt.transform().position());
  AnimateEarnFrom({s.x, s.y}, currencyType, amount);
}

void EconomyUI::AnimateEarnFrom(glm::vec2 screenPoint, Data::CurrencyType currencyType, float amount) {
  // One icon per full 100, and at least one: 250 gives 2, and 40 gives 0, raised to 1. An amount
  // of -100 or less gives a negative count and launches nothing.
  int n = static_cast<int>(std::trunc(amount)) / 100;
  if (n < 0) return;
  if (n == 0) n = 1;
  const auto goalIt = CurrencyTypesImages.find(currencyType);
  if (goalIt == CurrencyTypesImages.end()) {
    engine::Log::Warning("earn burst: the display has no counter for this currency yet");
    return;
  }
  engine::ui::Image& goal = *goalIt->second;
  // The counters must be up while the icons fly to them.
  KeepShownFor(def_.launchGap * static_cast<float>(n - 1) + def_.flightSeconds + def_.punchSeconds);
  // Start and goal are both converted to this object's local space, where the floating icons are
  // placed from the centre.
  auto& root = RectTransform::Of(gameObject());
  glm::vec2 from{0.0f}, to{0.0f};
  root.ScreenPointToLocal(screenPoint, from);
  root.ScreenPointToLocal(RectTransform::Of(goal.gameObject()).ScreenCenter(), to);
  const glm::vec2 goalSize = RectTransform::Of(goal.gameObject()).size();
  for (int i = 0; i < n; ++i) {
    engine::ui::Image* icon = FreeIcon();
    // With the pool used up the launch is dropped and counted, not queued for later.
    if (!icon) {
      ++skipped_;
      continue;
    }
    ++launched_;
    if (goal.hasSprite()) icon->SetSprite(goal.sprite());
    auto& rect = RectTransform::Of(icon->gameObject());
    rect.SetSizeDelta(goalSize);
    // Must happen within this pass, or FreeIcon would hand the same icon to the next one.
    icon->gameObject().SetActive(true);
    auto& random = runtime().random();
    const int rx = random.Range(-def_.spread, def_.spread);
    const int ry = random.Range(-def_.spread, def_.spread);
    const glm::vec2 start = from + glm::vec2(static_cast<float>(rx), static_cast<float>(ry));
    rect.SetAnchoredPosition(start);
    const bool last = i + 1 == n;
    // The start is captured by value because it ends with this pass, while the flight goes on
    // after the method returns. Each icon already shows at its start while it waits for its turn:
    // with a gap of 0.1 s the third leaves after 0.2 s.
    engine::Tween::ToVec2(runtime(), [start] { return start; },
                          [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, to, def_.flightSeconds)
        .SetDelay(static_cast<float>(i) * def_.launchGap)
        .SetTarget(&icon->gameObject())
        .OnComplete([this, icon, &goal, last] { Land(*icon, goal, last); });
  }
}

void EconomyUI::Land(engine::ui::Image& icon, engine::ui::Image& goal, bool last) {
  if (onIconLanded) onIconLanded();
  // Icons can land while the last punch still runs. Ending it and going back to scale 1 gives each
  // punch the same base; otherwise one begun in mid-swell would take the swollen scale as its
  // rest.
  engine::Tween::KillByTarget(goal.gameObject());
  goal.transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tween::PunchScale(goal.transform(), glm::vec3(def_.punch), def_.punchSeconds, def_.punchVibrato, 1.0f);
  // Freed before onBurstLanded is called, so a burst started from that callback can use this icon
  // again.
  DisableFloatingImage(icon);
  if (last && onBurstLanded) onBurstLanded();
}

}  // namespace Brenvo::UI::UIs
