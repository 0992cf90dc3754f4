#pragma once
// The gold packs the game sells, as the platform store lists them. Product
// identifiers and the gold each gives must stay as they are: purchases are
// matched on them.
#include <vector>

#include "engine/store/local_store.h"

namespace Brenvo::Data {

class StoreCatalogue {
 public:
  // The six packs, cheapest first.
  static std::vector<engine::StoreProduct> Products();
};

}  // namespace Brenvo::Data
