#pragma once
// The gold packs the game sells, as the platform store lists them. Product
// identifiers and the gold each gives must stay as they are: purchases are
// matched on them.
#include <string_view>
#include <vector>

#include "engine/store/local_store.h"

namespace Brenvo::Data {

struct GoldPack {
  std::string_view id;
  int gold;
};

class StoreCatalogue {
 public:
  // The six packs, cheapest first.
  static std::vector<engine::StoreProduct> Products();
  // The same packs with the gold each gives, in the same order.
  static const std::vector<GoldPack>& Packs();
  // The gold of the pack with that product id; 0 for an id that is no pack.
  static int GoldOf(std::string_view productId);
  // Whether `gold` is what one of the packs gives.
  static bool IsPackAmount(int gold);
};

}  // namespace Brenvo::Data
