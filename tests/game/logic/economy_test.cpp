/*
 * Tests how amounts are shortened for display and how the currency store keeps its balances, saves
 * them and reports changes. The store tests seed saved values, call Initialize to read them, then
 * earn or spend and compare the balance, the saved value and the recorded notices. Whether a test
 * subscribes before or after Initialize decides if the opening notices are recorded. The last test
 * covers a separate gold counter with its own saved key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Economy/Economy.h"
#include "Managers/DataManager.h"
#include "Util/AbbreviationUtility.h"
#include "logic_fixture.h"

using Brenvo::Data::CurrencyType;
using Brenvo::Managers::DataManager;
using Brenvo::Util::AbbreviationUtility;

TEST(AbbreviateTest, ThresholdsRoundingAndPlainValues) {
  struct Case {
    int value;
    const char* text;
  };
  // An exact multiple drops the decimal (1000 is "1K"), while one with a remainder keeps it even
  // when it rounds to zero (1024 is "1.0K"). The unit is picked before rounding, so 999999 stays
  // in thousands as "1000.0K". Negative values are not shortened.
  const Case cases[] = {
      {0, "0"},          {999, "999"},       {-5, "-5"},          {-5000, "-5000"},
      {1000, "1K"},      {1024, "1.0K"},     {1500, "1.5K"},      {1999, "2.0K"},  // fraction tested before rounding
      {4096, "4.1K"},    {1250, "1.3K"},     {999999, "1000.0K"}, {1000000, "1M"},
      {2500000, "2.5M"}, {1000000000, "1B"}, {2147483647, "2.1B"},
      // The shown tenth is the decimal value rounded half away from zero, not
      // the float's binary neighbour below it.
      {1050, "1.1K"},    {2050, "2.1K"},     {1150, "1.2K"},      {1049, "1.0K"},
      {1050000, "1.1M"}, {2050000000, "2.1B"}, {999950, "1000.0K"}, {1000000001, "1B"},
  };
  for (const Case& c : cases) EXPECT_EQ(AbbreviationUtility::Abbreviate(c.value), c.text) << "value " << c.value;
}

class EconomyTest : public test::LogicFixture {
 protected:
  std::vector<std::tuple<CurrencyType, int, int>> shown;
  // A member, so the subscription outlives Watch while its callback goes on filling `shown`.
  engine::Subscription display;

  void Watch() {
    display = economy->OnCurrencyChanged.Subscribe(
        [this](CurrencyType t, int previous, int current) { shown.emplace_back(t, previous, current); });
  }
};

TEST_F(EconomyTest, FreshBalancesAreZeroAndStoredOnesAreRead) {
  DataManager::SetData("DiamondAmount", 7);
  Watch();
  economy->Initialize();
  EXPECT_EQ(economy->CurrencyAmounts.at(CurrencyType::Money), 0);
  EXPECT_EQ(economy->CurrencyAmounts.at(CurrencyType::Diamond), 7);
  // Each currency is shown once, in display order, old = new.
  EXPECT_THAT(shown, ::testing::ElementsAre(std::make_tuple(CurrencyType::Money, 0, 0),
                                            std::make_tuple(CurrencyType::Diamond, 7, 7)));
}

TEST_F(EconomyTest, SpendingMoreThanTheBalanceChangesNothingButIsStillShown) {
  DataManager::SetData("MoneyAmount", 50);
  economy->Initialize();
  // Subscribed after Initialize to keep the opening notice out of `shown`.
  Watch();
  // Spending is all or nothing: 80 from 50 takes nothing, and the notice reads 50 to 50.
  economy->ForegoCurrency(CurrencyType::Money, 80);
  EXPECT_EQ(economy->CurrencyAmounts.at(CurrencyType::Money), 50);
  EXPECT_FALSE(economy->CheckForCurrency(CurrencyType::Money, 80));
  EXPECT_TRUE(economy->CheckForCurrency(CurrencyType::Money, 50));
  economy->ForegoCurrency(CurrencyType::Money, 50);
  EXPECT_EQ(economy->CurrencyAmounts.at(CurrencyType::Money), 0);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(DataManager::GetData("MoneyAmount", -1), 0);
  EXPECT_THAT(shown, ::testing::ElementsAre(std::make_tuple(CurrencyType::Money, 50, 50),
                                            std::make_tuple(CurrencyType::Money, 50, 0)));
}

TEST_F(EconomyTest, EarningStoresAndShowsOnlyWhenAsked) {
  economy->Initialize();
  Watch();
  // Saved without a notice, so the next one starts at 30 and reads 30 to 42.
  economy->EarnCurrency(CurrencyType::Diamond, 30, false);
  economy->EarnCurrency(CurrencyType::Diamond, 12, true);
  EXPECT_EQ(DataManager::GetData("DiamondAmount", -1), 42);
  EXPECT_EQ(DataManager::GetData("MoneyAmount", -1), -1);  // untouched balances are not written
  EXPECT_THAT(shown, ::testing::ElementsAre(std::make_tuple(CurrencyType::Diamond, 30, 42)));
}

TEST_F(EconomyTest, ATypeNotInPlayHasNoBalance) {
  // Must come before Initialize, which sets up balances from this list.
  economy->currencies = {Brenvo::Data::Currency{CurrencyType::Money, "money"}};
  economy->Initialize();
  economy->EarnCurrency(CurrencyType::Diamond, 10, true);
  economy->ForegoCurrency(CurrencyType::Diamond, 10);
  EXPECT_EQ(economy->CurrencyAmounts.count(CurrencyType::Diamond), 0u);
  // Even an amount of 0 is refused without a balance.
  EXPECT_FALSE(economy->CheckForCurrency(CurrencyType::Diamond, 0));
  EXPECT_EQ(DataManager::GetData("DiamondAmount", -1), -1);
  EXPECT_EQ(engine::Log::CountCaptured("Diamond is not a currency in play"), 2);
}

TEST_F(EconomyTest, SetGoldStartsFromTheStoredGoldEachTime) {
  auto* first = root->AddComponent<Economy>();
  auto* second = rt.CreateObject("other")->AddComponent<Economy>();
  EXPECT_EQ(Economy::instance, first);
  DataManager::SetData("gold", 100);
  // Adds to the saved gold despite its name: 100 + 235 + 235 = 570.
  first->SetGold(235);
  first->SetGold(235);
  EXPECT_EQ(DataManager::GetData("gold", 0), 570);
  // Someone else spends gold in between: the next addition keeps that.
  DataManager::SetData("gold", 70);
  // Starts from the saved 70, not from the earlier 570, so the result is 75.
  second->SetGold(5);
  EXPECT_EQ(DataManager::GetData("gold", 0), 75);
  EXPECT_EQ(Economy::gold, 75);
  EXPECT_EQ(engine::Log::CountCaptured("[info] 235"), 2);
}
