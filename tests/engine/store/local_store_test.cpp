/*
 * Drives a store with a fixed catalogue and checks what it reports. The purchase cases build a
 * fresh store, attach a recorder that turns the completed and failed events into one ordered list
 * of lines, and compare that list after calls to Purchase, CompletePurchase and FailPurchase.
 * Keeping both events in one list lets a case check their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/local_store.h"

namespace {

// Collects what the store reports, as "completed:ID" or "failed:ID:REASON".
struct Reports {
  // The handlers capture this, so a Reports object has to stay where it was built for as long as
  // it is subscribed.
  explicit Reports(engine::LocalStore& store)
      : done(store.OnPurchaseCompleted.Subscribe([this](const std::string& id) { lines.push_back("completed:" + id); })),
        failed(store.OnPurchaseFailed.Subscribe(
            [this](const std::string& id, const std::string& why) { lines.push_back("failed:" + id + ":" + why); })) {}
  // Declared before the subscriptions so that it is built before a handler can run and destroyed
  // only after both subscriptions are gone.
  std::vector<std::string> lines;
  engine::Subscription done, failed;
};

// A catalogue of the store's own, so these cases do not depend on a game's.
engine::LocalStore Store() {
  return engine::LocalStore({{"coins_10", "10 Coins", "$0.49"},
                             {"coins_50", "50 Coins", "$1.99"},
                             {"coins_200", "200 Coins", "$4.99"},
                             {"coins_1000", "1000 Coins", "$19.99"},
                             {"coins_5000", "5000 Coins", "$79.99"}});
}

}  // namespace

TEST(LocalStore, ListsItsCatalogueInOrder) {
  const engine::LocalStore store = Store();
  std::vector<std::string> ids;
  for (const auto& p : store.products()) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"coins_10", "coins_50", "coins_200", "coins_1000", "coins_5000"}));
  ASSERT_NE(store.Find("coins_50"), nullptr);
  EXPECT_EQ(store.Find("coins_50")->displayPrice, "$1.99");
  EXPECT_EQ(store.Find("coins_100"), nullptr);
  EXPECT_TRUE(engine::LocalStore({}).products().empty());
}

TEST(LocalStore, UnknownProductsAreReportedFailedNeverCompleted) {
  engine::LocalStore store = Store();
  Reports r(store);
  // Ids have to match exactly: wrong case or a trailing space is as unknown as an empty id. Four
  // ids with two calls each give the eight lines expected below.
  for (const char* id : {"", "coins_100", "COINS_10", "coins_10 "}) {
    store.Purchase(id);
    store.CompletePurchase(id);
  }
  ASSERT_EQ(r.lines.size(), 8u);
  for (const std::string& line : r.lines) EXPECT_EQ(line.rfind("failed:", 0), 0u) << line;
}

TEST(LocalStore, PurchaseCompletesAtOnceOrWaitsForTheDriver) {
  engine::LocalStore store = Store();
  Reports r(store);
  store.Purchase("coins_10");
  EXPECT_EQ(r.lines, (std::vector<std::string>{"completed:coins_10"}));

  r.lines.clear();
  store.SetAutoComplete(false);
  store.Purchase("coins_200");
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(store.IsPending("coins_200"));
  // The repeated request is refused but leaves the first one open, so its failure line comes
  // before the completion of the same id.
  store.Purchase("coins_200");  // a second tap while the first is open
  store.CompletePurchase("coins_200");
  store.Purchase("coins_1000");
  store.FailPurchase("coins_1000", "cancelled");
  store.CompletePurchase("coins_5000");  // the driver may complete without a request
  EXPECT_EQ(r.lines, (std::vector<std::string>{"failed:coins_200:purchase already in progress", "completed:coins_200",
                                               "failed:coins_1000:cancelled", "completed:coins_5000"}));
  EXPECT_FALSE(store.IsPending("coins_200"));
}
