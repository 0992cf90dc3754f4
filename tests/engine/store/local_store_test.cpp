#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/local_store.h"

namespace {

// Collects what the store reports, as "completed:ID" or "failed:ID:REASON".
struct Reports {
  explicit Reports(engine::LocalStore& store)
      : done(store.OnPurchaseCompleted.Subscribe([this](const std::string& id) { lines.push_back("completed:" + id); })),
        failed(store.OnPurchaseFailed.Subscribe(
            [this](const std::string& id, const std::string& why) { lines.push_back("failed:" + id + ":" + why); })) {}
  std::vector<std::string> lines;
  engine::Subscription done, failed;
};

}  // namespace

TEST(LocalStore, ListsTheSixGoldPacksWithPrices) {
  engine::LocalStore store;
  std::vector<std::string> ids;
  for (const auto& p : store.products()) {
    ids.push_back(p.id);
    EXPECT_FALSE(p.displayPrice.empty()) << p.id;
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"gold_235", "gold_605", "gold_1650", "gold_3960", "gold_5775", "gold_16500"}));
  EXPECT_NE(store.Find("gold_605"), nullptr);
  EXPECT_EQ(store.Find("gold_100"), nullptr);
}

TEST(LocalStore, UnknownProductsAreReportedFailedNeverCompleted) {
  engine::LocalStore store;
  Reports r(store);
  for (const char* id : {"", "gold_100", "GOLD_235", "gold_235 "}) {
    store.Purchase(id);
    store.CompletePurchase(id);
  }
  ASSERT_EQ(r.lines.size(), 8u);
  for (const std::string& line : r.lines) EXPECT_EQ(line.rfind("failed:", 0), 0u) << line;
}

TEST(LocalStore, PurchaseCompletesAtOnceOrWaitsForTheDriver) {
  engine::LocalStore store;
  Reports r(store);
  store.Purchase("gold_235");
  EXPECT_EQ(r.lines, (std::vector<std::string>{"completed:gold_235"}));

  r.lines.clear();
  store.SetAutoComplete(false);
  store.Purchase("gold_1650");
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(store.IsPending("gold_1650"));
  store.Purchase("gold_1650");  // a second tap while the first is open
  store.CompletePurchase("gold_1650");
  store.Purchase("gold_3960");
  store.FailPurchase("gold_3960", "cancelled");
  store.CompletePurchase("gold_16500");  // the driver may complete without a request
  EXPECT_EQ(r.lines, (std::vector<std::string>{"failed:gold_1650:purchase already in progress", "completed:gold_1650",
                                               "failed:gold_3960:cancelled", "completed:gold_16500"}));
  EXPECT_FALSE(store.IsPending("gold_1650"));
}
