// The currency display on a bare runtime with the headless UI: the counting
// of a counter and the earn burst with a small pool of floating icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "UI/UIs/EconomyUI.h"
#include "Util/AbbreviationUtility.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

using Brenvo::Data::CurrencyType;
using Brenvo::UI::UIs::EconomyUI;

namespace {

class EconomyDisplay : public test::UiFixture {
 protected:
  // The display with `pool` floating icons, tied to money and diamonds.
  EconomyUI& Build(int pool, int money = 0) {
    engine::ui::Canvas& canvas = MakeCanvas("HudCanvas");
    Brenvo::UI::UIs::EconomyUIDef def;
    def.floatingImages = pool;
    economy_ = EconomyUI::Create(canvas.gameObject(), def);
    economy_->onIconLanded = [this] { ++landings_; };
    economy_->onBurstLanded = [this] { ++sounds_; };
    economy_->Initialize({{CurrencyType::Money, "coin"}, {CurrencyType::Diamond, "gem"}},
                         {{CurrencyType::Money, money}, {CurrencyType::Diamond, 7}});
    economy_->OnShow();
    Frame();
    return *economy_;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }
  int Flying() const {
    return static_cast<int>(std::count_if(economy_->floatingImages.begin(), economy_->floatingImages.end(),
                                          [](engine::ui::Image* i) { return i->gameObject().activeSelf(); }));
  }
  engine::Transform& Goal(CurrencyType t) { return economy_->CurrencyTypesImages.at(t)->transform(); }

  EconomyUI* economy_ = nullptr;
  int landings_ = 0;
  int sounds_ = 0;
};

TEST_F(EconomyDisplay, BurstSizeFollowsTheAmountAndAnEmptyPoolSkipsIcons) {
  struct Case {
    float amount;
    int icons;    // launched
    int skipped;  // no free icon
    int sounds;   // only when the last index flew
  };
  const std::vector<Case> cases = {
      {0, 1, 0, 1}, {99, 1, 0, 1}, {100, 1, 0, 1}, {199.9f, 1, 0, 1}, {200, 2, 0, 1}, {1000, 5, 5, 0}, {-250, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Build(5);
    economy_->AnimateEarnFrom({540, 900}, CurrencyType::Money, c.amount);
    EXPECT_EQ(economy_->launchedIcons(), c.icons);
    EXPECT_EQ(economy_->skippedIcons(), c.skipped);
    EXPECT_EQ(Flying(), c.icons);
    // The icons leave 0.05 s apart and fly for 1 s each.
    Run(1.0f + 0.05f * static_cast<float>(std::max(c.icons - 1, 0)) + 2 * kFrame);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(landings_, c.icons) << "every landing is felt";
    EXPECT_EQ(sounds_, c.sounds);
    runtime.Destroy(&economy_->gameObject().transform().parent()->gameObject());
    Frame();
    landings_ = sounds_ = 0;
  }
}

TEST_F(EconomyDisplay, IconsLandOneAfterAnotherOnTheCounterAndBumpIt) {
  Build(10);
  economy_->AnimateEarnFrom({100, 300}, CurrencyType::Diamond, 300);
  auto centre = [](engine::GameObject& go) { return engine::ui::RectTransform::Of(go).ScreenCenter(); };
  engine::GameObject& first = economy_->floatingImages[0]->gameObject();
  const glm::vec2 goal = centre(Goal(CurrencyType::Diamond).gameObject());
  // It starts near the spot (within the spread), then heads for the counter.
  EXPECT_LT(glm::distance(centre(first), glm::vec2(100, 300)), 75.0f);
  Run(0.5f);
  EXPECT_LT(glm::distance(centre(first), goal), glm::distance(glm::vec2(100, 300), goal) - 200.0f);
  Run(0.5f - 2 * kFrame);
  EXPECT_LT(glm::distance(centre(first), goal), 25.0f);
  EXPECT_EQ(landings_, 0) << "no icon lands before its second of flight";
  Run(2 * kFrame);
  EXPECT_EQ(landings_, 1);
  EXPECT_FALSE(first.activeSelf()) << "a landed icon goes back to the pool";
  Frame();
  EXPECT_GT(Goal(CurrencyType::Diamond).localScale().x, 1.0f) << "a landing punches the counter's icon";
  EXPECT_FLOAT_EQ(Goal(CurrencyType::Money).localScale().x, 1.0f);
  Run(0.1f);
  EXPECT_EQ(landings_, 3);
  EXPECT_EQ(sounds_, 1);
  float most = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    most = std::max(most, Goal(CurrencyType::Diamond).localScale().x);
  }
  EXPECT_LE(most, 1.75f + 1e-4f) << "each landing punches from scale 1 again";
  EXPECT_FLOAT_EQ(Goal(CurrencyType::Diamond).localScale().x, 1.0f);
}

TEST_F(EconomyDisplay, TwoBurstsShareThePool) {
  Build(5);
  economy_->AnimateEarnFrom({540, 900}, CurrencyType::Money, 300);
  Run(0.2f);
  // Three icons are in flight: the second burst gets the two left.
  economy_->AnimateEarnFrom({540, 900}, CurrencyType::Money, 400);
  EXPECT_EQ(Flying(), 5);
  EXPECT_EQ(economy_->launchedIcons(), 5);
  EXPECT_EQ(economy_->skippedIcons(), 2);
  Run(1.5f);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(landings_, 5);
  EXPECT_EQ(sounds_, 1) << "the second burst's last icon never flew";
  // Landed icons are free again.
  economy_->AnimateEarnFrom({540, 900}, CurrencyType::Money, 500);
  EXPECT_EQ(Flying(), 5);
}

TEST_F(EconomyDisplay, ACounterCountsThroughAbbreviatedValuesToItsNewAmount) {
  Build(5, 950);
  engine::ui::Text& text = *economy_->currencyTexts[0];
  EXPECT_EQ(text.text(), "950");
  economy_->UpdateCurrencyText(CurrencyType::Money, 950, 1200);
  std::vector<std::string> shown;
  for (int i = 0; i < 70; ++i) {
    Frame();
    if (shown.empty() || shown.back() != text.text()) shown.push_back(text.text());
  }
  EXPECT_EQ(shown.back(), "1.2K");
  EXPECT_EQ(shown.back(), Brenvo::Util::AbbreviationUtility::Abbreviate(1200));
  // On the way: the short forms of the numbers between, e.g. 999 then 1.0K.
  EXPECT_GE(shown.size(), 3u);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "1.1K"), shown.end());
  for (const std::string& s : shown) {
    bool fromRange = false;
    for (int v = 950; v <= 1200 && !fromRange; ++v) fromRange = Brenvo::Util::AbbreviationUtility::Abbreviate(v) == s;
    EXPECT_TRUE(fromRange) << s;
  }
  // The other counter is untouched.
  EXPECT_EQ(economy_->currencyTexts[1]->text(), "7");
}

}  // namespace
