#include <gtest/gtest.h>

#include "Managers/CardManager.h"
#include "Managers/GameManager.h"
#include "Util/Constants.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;

class CardChances : public test::GameFixture {};

TEST_F(CardChances, WeightedDrawFollowsCollectedCubeBoosts) {
  Start();
  Run(0.1);
  GameManager& gm = *GameManager::Instance;
  auto& cards = *gm.CardManager;
  auto& p = *gm.GameData.playerData;
  *p.BoostCountSlot(2) = 2;  // ghost
  *p.BoostCountSlot(4) = 0;  // rainbow
  *p.BoostCountSlot(6) = 5;  // winged
  *p.BoostCountSlot(3) = 9;  // not a cube boost: never weighs in
  constexpr int kDraws = 40000;
  int hits[4] = {};
  for (int i = 0; i < kDraws; ++i) ++hits[cards.GetChanceOfCardIndex()];
  ASSERT_EQ(cards.PercentagesOfCubeBoosts, (std::vector<std::pair<int, int>>{{2, 6}, {4, 0}, {6, 15}}));
  EXPECT_NEAR(hits[0] / double(kDraws), 0.06, 0.01);
  EXPECT_EQ(hits[1], 0);
  EXPECT_NEAR(hits[2] / double(kDraws), 0.15, 0.01);
  EXPECT_NEAR(hits[3] / double(kDraws), 0.79, 0.01);

  // A new player always gets plain cubes.
  for (auto& [id, count] : p.collectedBoostsIds) count = 0;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(cards.GetChanceOfCardIndex(), 3);
}

TEST_F(CardChances, EntryReachingHundredTakesAllTheRest) {
  Start();
  Run(0.1);
  auto& cards = *GameManager::Instance->CardManager;
  for (int i = 0; i < 500; ++i) {
    cards.weights = {40, 60, 30};  // the running total hits 100 at entry 1
    const int pick = cards.GetRandomWeightedIndex();
    ASSERT_TRUE(pick == 0 || pick == 1) << pick;
  }
}

TEST(ComboCaptions, TableAndOverflow) {
  using Brenvo::Util::Constants;
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, ""}, {2, "Combo!"}, {8, "Astonishing!"}, {15, "God like!"}, {40, "God like!"}};
  for (auto [streak, caption] : cases) EXPECT_EQ(Constants::ComboTexts::For(streak), caption) << streak;
}
