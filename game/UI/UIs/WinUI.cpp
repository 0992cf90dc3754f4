/*
 * Shows what a level earned and moves the game on from there. Create builds the whole tree with
 * the advert parts hidden; Initialize, run once, ties currencies to counters and picks the button
 * group. SetEarned has to come before the screen opens, because OnShow starts the counts and the
 * layout from those amounts. While the earn text is visible, LateUpdate keeps it in step with the
 * arrow's multiplier. A tap on get or next ends in GetButton_OnClick, which counts up the
 * economy's texts and calls the flow.
 */
#include "UI/UIs/WinUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "Interfaces/IGameFlow.h"
#include "UI/AdWheelArrow.h"
#include "UI/UIs/EconomyUI.h"
#include "UI/UiFactory.h"
#include "Util/AbbreviationUtility.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::UI::UIs {

using Util::AbbreviationUtility;

namespace {
// The wheel: a rim, the inside the arrow colours, the sector captions along
// the upper half and the arrow pivoting at the centre.
AdWheelArrow* BuildWheel(engine::GameObject& wheel, const WinUIDef& def) {
  const glm::vec2 size = def.wheel.size;
  engine::GameObject* rim = UiFactory::Panel(wheel, "wheelRim", {0.5f, 0.5f}, {0, 0}, size, def.wheelRim);
  UiFactory::UseSprite(*rim->GetComponent<engine::ui::Image>(), "soft_circle");
  // At 0.82 of the size the rim shows as a ring: 440 gives 360.8 inside, which leaves 39.6 on each
  // side.
  engine::GameObject* inside = UiFactory::Panel(wheel, "wheelInside", {0.5f, 0.5f}, {0, 0}, size * 0.82f, {1, 1, 1, 1});
  UiFactory::UseSprite(*inside->GetComponent<engine::ui::Image>(), "soft_circle");
  // Captions at the middle of each sector, from the left edge over the top.
  const struct {
    const char* text;
    float degrees;  // from the middle, positive to the left
    glm::vec4 color;
  } sectors[] = {{"x2", 79, def.wheelRim}, {"x4", 45, def.wheelRim}, {"x8", 0, def.wheelRim},
                 {"x4", -45, def.wheelRim}, {"x2", -79, def.wheelRim}};
  for (const auto& s : sectors) {
    const float r = glm::radians(s.degrees);
    // 0 degrees points up, and the minus sign sends positive angles left. With a width of 440 the
    // radius is 132, so 79 degrees lands near (-130, 25).
    const glm::vec2 at = glm::vec2(-std::sin(r), std::cos(r)) * (size.x * 0.3f);
    UiFactory::Label(*inside, fmt::format("sector_{}", s.text), s.text, 56, UI::kInk, {0.5f, 0.5f}, at, {110, 70});
  }
  // Has no size and no Image: it carries the needle, whose offset makes it sweep round the centre
  // as this object turns. Initialize takes its parent to be the wheel, so it has to stay a direct
  // child.
  engine::GameObject* pivot = UiFactory::Panel(wheel, "adWheelArrow", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 0});
  engine::GameObject* needle =
      UiFactory::Panel(*pivot, "needle", {0.5f, 0.5f}, {0, size.y * 0.2f}, {26, size.y * 0.42f}, UI::kInk);
  UiFactory::UseSprite(*needle->GetComponent<engine::ui::Image>(), "button_rounded", true);
  engine::GameObject* hub = UiFactory::Panel(wheel, "wheelHub", {0.5f, 0.5f}, {0, 0}, {70, 70}, UI::kInk);
  UiFactory::UseSprite(*hub->GetComponent<engine::ui::Image>(), "soft_circle");
  auto* arrow = pivot->AddComponent<AdWheelArrow>();
  arrow->insideImage = inside->GetComponent<engine::ui::Image>();
  return arrow;
}
}  // namespace

WinUI* WinUI::Create(engine::GameObject& canvas, const WinUIDef& def) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "winUI", def.shade, def.shade.a > 0);
  auto* screen = go->AddComponent<WinUI>();
  screen->state = Managers::GameState::Win;
  engine::GameObject* panel = UiFactory::RoundedPanel(*go, def.panel);
  screen->panel_ = panel;
  // The definition is not kept, so the numbers LayOutRewards needs later are copied into the
  // screen.
  screen->rowCenter_ = def.currencyRowCenter;
  screen->counterSize_ = def.currencySize;
  screen->counterGap_ = def.currencyGap;
  screen->panelHeight_ = def.panel.size.y;
  screen->plainHeight_ = def.plainHeight;
  screen->bareHeight_ = def.bareHeight;
  engine::GameObject* ribbon = UiFactory::RoundedPanel(*panel, def.ribbon);
  UiFactory::Label(*ribbon, def.title);
  UiFactory::Label(*panel, def.text);
  // n counters have n - 1 gaps between them, hence the one taken off: 2 * (330 + 30) - 30 = 690,
  // which gives the boxes x offsets of -180 and 180.
  const float rowWidth = static_cast<float>(def.counters) * (def.currencySize.x + def.currencyGap) - def.currencyGap;
  for (int i = 0; i < def.counters; ++i) {
    const glm::vec2 at{def.currencyRowCenter.x - rowWidth * 0.5f + def.currencySize.x * 0.5f +
                           static_cast<float>(i) * (def.currencySize.x + def.currencyGap),
                       def.currencyRowCenter.y};
    engine::GameObject* box =
        UiFactory::RoundedPanel(*panel, fmt::format("winCurrency{}", i), {0.5f, 1.0f}, at, def.currencySize, def.currencyColor);
    engine::GameObject* icon = UiFactory::Panel(*box, "icon", {0.0f, 0.5f}, {14, 0}, {84, 84}, {1, 1, 1, 1});
    screen->currencyImages.push_back(icon->GetComponent<engine::ui::Image>());
    // The text has to stay a direct child of its box: ShowsCurrency and LayOutRewards reach the
    // box as the text's parent.
    screen->currencyTexts.push_back(UiFactory::Label(*box, "amount", "0", def.currencyFontSize, UI::kCream, {1.0f, 0.5f},
                                                     {-20, 0}, {def.currencySize.x - 120, def.currencySize.y}));
  }
  engine::GameObject* wheel = UiFactory::Panel(*panel, def.wheel.name, def.wheel.anchor, def.wheel.offset, def.wheel.size, def.wheel.color);
  screen->adWheelArrow = BuildWheel(*wheel, def);
  // The buttons live inside the screen's own tree, so they never outlive it.
  screen->getButton = UiFactory::Button(*panel, def.getButton, nullptr);
  screen->getText = UiFactory::Label(screen->getButton->gameObject(), def.getText);
  screen->earnButton = UiFactory::Button(*panel, def.earnButton, nullptr);
  screen->earnText = UiFactory::Label(screen->earnButton->gameObject(), def.earnText);
  screen->nextButton = UiFactory::Button(*panel, def.nextButton, nullptr);
  screen->nextText = UiFactory::Label(screen->nextButton->gameObject(), def.nextText);
  // Until initialised, the build without adverts, already usable.
  wheel->SetActive(false);
  screen->getButton->gameObject().SetActive(false);
  screen->earnButton->gameObject().SetActive(false);
  // Bound here so that next works before Initialize, which binds the other two. Binding this one
  // there as well would run the handler twice per tap.
  screen->nextButton->onClick().Add([screen] { screen->GetButton_OnClick(); });
  return screen;
}

void WinUI::Awake() { WantsUpdates(engine::kLateUpdate); }

void WinUI::Initialize(const std::vector<Data::Currency>& currencies, bool adsIntegrated) {
  // A second run would add the click handlers again and append to counterTypes_, whose index has
  // to match the counter's.
  if (initialized_) return;
  initialized_ = true;
  adsIntegrated_ = adsIntegrated;
  // Currencies beyond the last counter are dropped, and counters beyond the last currency stay
  // unmapped, so LayOutRewards hides them: three currencies and two counters give n = 2.
  const std::size_t n = std::min({currencies.size(), currencyTexts.size(), currencyImages.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const Data::CurrencyType type = currencies[i].currencyType;
    _currencyTypesImages[type] = currencyImages[i];
    _currencyTypesTexts[type] = currencyTexts[i];
    counterTypes_.push_back(type);
    EconomyUI::UpdateCurrencyImage(*currencyImages[i], currencies[i].currencySprite);
    UpdateCurrencyText(type, 0, 0);
  }
  getButton->gameObject().SetActive(adsIntegrated);
  earnButton->gameObject().SetActive(adsIntegrated);
  adWheelArrow->transform().parent()->gameObject().SetActive(adsIntegrated);
  nextButton->gameObject().SetActive(!adsIntegrated);
  getButton->onClick().Add([this] { GetButton_OnClick(); });
  earnButton->onClick().Add([this] { EarnButton_OnClick(); });
}

void WinUI::OnShow() {
  UIBase::OnShow();
  UpdateGetValue(earnedMoney_);
  UpdateCurrencyText(Data::CurrencyType::Money, 0, earnedMoney_);
  UpdateCurrencyText(Data::CurrencyType::Diamond, 0, earnedGems_);
  LayOutRewards();
  if (adWheelArrow && adWheelArrow->gameObject().activeInHierarchy()) adWheelArrow->Run();
  // Forgets the last value, so the next LateUpdate writes the text even when the earnings are 0.
  shownEarn_ = -1;
}

// Reads the box's own flag, so a hidden screen does not change the answer. Boxes are created
// active, so it reflects the earnings only after LayOutRewards has run.
bool WinUI::ShowsCurrency(Data::CurrencyType currencyType) const {
  auto it = _currencyTypesTexts.find(currencyType);
  return it != _currencyTypesTexts.end() && it->second->gameObject().transform().parent()->gameObject().activeSelf();
}

void WinUI::LayOutRewards() {
  // A level that earned nothing (the tutorial's) shows no row of zeros as
  // if something had been won.
  const auto earned = [this](Data::CurrencyType type) {
    if (type == Data::CurrencyType::Money) return earnedMoney_;
    if (type == Data::CurrencyType::Diamond) return earnedGems_;
    // Other currencies count as nothing earned, so their counters stay hidden.
    return 0;
  };
  int shown = 0;
  for (std::size_t i = 0; i < currencyTexts.size(); ++i)
    if (i < counterTypes_.size() && earned(counterTypes_[i]) > 0) ++shown;
  // By default one box gives 330 and an x offset of 0, two give 690 and offsets of -180 and 180.
  // With none the width is -30, but no box is placed with it.
  const float rowWidth = static_cast<float>(shown) * (counterSize_.x + counterGap_) - counterGap_;
  int slot = 0;
  for (std::size_t i = 0; i < currencyTexts.size(); ++i) {
    engine::GameObject& box = currencyTexts[i]->gameObject().transform().parent()->gameObject();
    const bool show = i < counterTypes_.size() && earned(counterTypes_[i]) > 0;
    box.SetActive(show);
    if (!show) continue;
    // The slot counts shown boxes, unlike i, so a hidden counter leaves no hole in the row.
    const float x = rowCenter_.x - rowWidth * 0.5f + counterSize_.x * 0.5f + static_cast<float>(slot++) * (counterSize_.x + counterGap_);
    engine::ui::RectTransform::Of(box).SetAnchoredPosition({x, rowCenter_.y});
  }
  if (!panel_) return;
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*panel_);
  // With adverts the wheel needs the full height whatever was earned. The defaults are 1120 with
  // adverts, else 720 with counters and 520 without.
  const float height = adsIntegrated_ ? panelHeight_ : (shown > 0 ? plainHeight_ : bareHeight_);
  rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void WinUI::LateUpdate() {
  if (!earnText || !adWheelArrow || !earnText->gameObject().activeInHierarchy()) return;
  // After the tweens: the sector of this frame's swing.
  adWheelArrow->Evaluate();
  const int earn = adWheelArrow->Multiplier * earnedMoney_;
  if (earn == shownEarn_) return;  // the text changes with the sector only
  shownEarn_ = earn;
  earnText->SetText(AbbreviationUtility::Abbreviate(earn));
}

void WinUI::UpdateGetValue(int value) {
  if (getText) getText->SetText("Get " + AbbreviationUtility::Abbreviate(value));
}

void WinUI::UpdateCurrencyText(Data::CurrencyType currencyType, int previousAmount, int currencyAmount) {
  auto it = _currencyTypesTexts.find(currencyType);
  if (it == _currencyTypesTexts.end()) return;
  engine::ui::Text* text = it->second;
  // Both lambdas share this value, so it lives as long as the tween holds them, after this method
  // has returned.
  auto value = std::make_shared<int>(previousAmount);
  text->SetText(AbbreviationUtility::Abbreviate(previousAmount));
  engine::Tween::ToInt(runtime(), [value] { return *value; },
                       [value, text](int v) {
                         *value = v;
                         text->SetText(AbbreviationUtility::Abbreviate(v));
                       },
                       currencyAmount, 1.0f)
      .SetTarget(&text->gameObject());
}

void WinUI::EarnButton_OnClick() {
  const int multiplier = adWheelArrow ? adWheelArrow->Multiplier : 1;
  engine::Log::Info("{}", AbbreviationUtility::Abbreviate(multiplier * earnedMoney_));
}

// Also runs for next. The wheel's multiplier plays no part: the plain earnings are counted.
void WinUI::GetButton_OnClick() {
  // The balances already hold the level's earnings: the counters count up to them.
  if (economyUI_ && balances_) {
    const std::pair<Data::CurrencyType, int> earned[] = {{Data::CurrencyType::Money, earnedMoney_},
                                                        {Data::CurrencyType::Diamond, earnedGems_}};
    for (const auto& [type, amount] : earned) {
      auto b = balances_->find(type);
      // A balance of 500 with 120 earned counts from 380 to 500; a currency without a balance is
      // skipped.
      if (b != balances_->end()) economyUI_->UpdateCurrencyText(type, b->second - amount, b->second);
    }
  }
  if (flow_) flow_->ContinueAfterTutorial();
}

}  // namespace Brenvo::UI::UIs
