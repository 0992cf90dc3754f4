/*
 * Checks in which order event handlers run, what changing the handler list during a raise does,
 * and that equal seeds give equal random numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/random.h"

TEST(Events, SubscriptionOrderSnapshotAndRelease) {
  engine::Event<int> ev;
  std::vector<std::string> calls;
  ev.Raise(1);  // no handlers: nothing happens
  engine::Subscription late;
  // Subscribes late once, from inside the first raise that reaches it. That raise does not call
  // the newcomer; Raise(2) does, giving "late2".
  ev.Add([&](int v) {
    calls.push_back("a" + std::to_string(v));
    if (!late.IsActive()) late = ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
  });
  {
    // Leaving this scope releases b, hence no "b2" in the journal.
    engine::Subscription b = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Raise(1);
  }
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "late2"}));
}

TEST(Events, ExceptionStopsLaterHandlers) {
  engine::Event<int> ev;
  int after = 0;
  ev.Add([](int v) {
    if (v > 3) throw std::out_of_range("state");
  });
  ev.Add([&](int) { ++after; });
  EXPECT_THROW(ev.Raise(4), std::out_of_range);
  EXPECT_EQ(after, 0);
  ev.Raise(1);
  EXPECT_EQ(after, 1);
}

TEST(Events, RemovalDuringRaiseSkipsRemovedHandler) {
  engine::Event<> ev;
  std::uint64_t second = 0;
  int secondCalls = 0;
  // Captures second by reference, because its id is known only after the next Add.
  ev.Add([&] { ev.Remove(second); });
  second = ev.Add([&] { ++secondCalls; });
  ev.Raise();
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(RandomGen, SameSeedSameSequenceAndRangesHold) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(3, 9);
    EXPECT_EQ(x, b.Range(3, 9));
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 9);
    const float f = a.Range(-1.0f, 1.0f);
    // Drawn only to keep b in step with a.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty range returns its bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}
