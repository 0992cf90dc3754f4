/*
 * Checks the helpers that compare arrays and the delayed actions that run on behalf of a
 * component. The array checks keep no state. The delayed ones drive a bare runtime by hand, so
 * callbacks get their chance to fire as RunFor ticks it, and counters captured by reference show
 * which did.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Util/Comparer.h"
#include "Util/CoroutineHelper.h"
#include "engine/core/runtime.h"

using Brenvo::Util::Comparer;
using Brenvo::Util::CoroutineHelper;

TEST(ComparerTest, CompareSearchInsideAndIsAllTrue) {
  const std::array<int, 3> a{1, 2, 2}, b{2, 1, 2}, c{1, 2, 3};
  const std::array<int, 2> d{1, 2};
  // Order does not matter: {1, 2, 2} matches {2, 1, 2}. A different length is a mismatch.
  EXPECT_TRUE(Comparer::Compare<int>(a, b));
  EXPECT_FALSE(Comparer::Compare<int>(a, c));
  EXPECT_FALSE(Comparer::Compare<int>(d, a));
  // Two empty arrays do not compare equal, whereas searching for nothing and IsAllTrue of nothing
  // both hold.
  EXPECT_FALSE(Comparer::Compare<int>(std::span<const int>{}, std::span<const int>{}));
  const std::array<std::string, 2> words{"a", "b"};
  EXPECT_TRUE(Comparer::SearchInside<std::string>(words, std::span<const std::string>{}));
  EXPECT_TRUE(Comparer::SearchInside<std::string>(words, std::array<std::string, 1>{"b"}));
  EXPECT_FALSE(Comparer::SearchInside<std::string>(words, std::array<std::string, 1>{"c"}));
  EXPECT_TRUE(Comparer::IsAllTrue({}));
  const std::array<bool, 2> mixed{true, false};
  EXPECT_FALSE(Comparer::IsAllTrue(mixed));
}

namespace {
struct Holder : engine::Component {};
void RunFor(engine::Runtime& rt, float seconds) {
  // The small margin absorbs float rounding in t: 0.15 s is nine ticks, not a tenth for a sum just
  // short of it.
  for (float t = 0; t < seconds - 1e-6f; t += 1.0f / 60) rt.Tick(1.0f / 60);
}
}  // namespace

TEST(DelayedActionTest, GameTimeRealTimeAndHolderDeactivation) {
  engine::Runtime rt;
  auto* go = rt.CreateObject("holder");
  auto* holder = go->AddComponent<Holder>();
  int game = 0, real = 0, zero = 0, cancelled = 0;
  rt.time().timeScale = 0;
  CoroutineHelper::DelayedAction(*holder, [&] { ++game; }, 0.1f, false);
  CoroutineHelper::DelayedAction(*holder, [&] { ++real; }, 0.1f, true);
  CoroutineHelper::DelayedAction(*holder, [&] { ++zero; }, 0.0f, true);
  EXPECT_EQ(zero, 0);  // waits at least until a later frame
  RunFor(rt, 1.0f);
  EXPECT_EQ(game, 0);  // game time is frozen
  EXPECT_EQ(real, 1);
  EXPECT_EQ(zero, 1);
  rt.time().timeScale = 1;
  // The frozen second counted for nothing, so the 0.1 s delay runs from here.
  RunFor(rt, 0.15f);
  EXPECT_EQ(game, 1);

  CoroutineHelper::DelayedAction(*holder, [&] { ++cancelled; }, 0.1f, false);
  // Deactivating the holder drops its pending action, and activating it again does not bring it
  // back.
  go->SetActive(false);
  go->SetActive(true);
  RunFor(rt, 0.5f);
  EXPECT_EQ(cancelled, 0);
}
