/*
 * Holds the fixed pack tables and answers questions about them by linear search. The store's list
 * and the gold list are written out separately, so a pack must be changed in both.
 */
#include "Data/StoreCatalogue.h"

#include <algorithm>

namespace Brenvo::Data {

std::vector<engine::StoreProduct> StoreCatalogue::Products() {
  return {
      {"gold_235", "235 Gold", "$0.99"},    {"gold_605", "605 Gold", "$2.49"},
      {"gold_1650", "1650 Gold", "$5.99"},  {"gold_3960", "3960 Gold", "$12.99"},
      {"gold_5775", "5775 Gold", "$17.99"}, {"gold_16500", "16500 Gold", "$44.99"},
  };
}

const std::vector<GoldPack>& StoreCatalogue::Packs() {
  static const std::vector<GoldPack> packs = {{"gold_235", 235},   {"gold_605", 605},   {"gold_1650", 1650},
                                              {"gold_3960", 3960}, {"gold_5775", 5775}, {"gold_16500", 16500}};
  return packs;
}

// "gold_605" gives 605 and an unknown id gives 0. No pack gives 0 gold, so IsPackAmount turns that
// result down.
int StoreCatalogue::GoldOf(std::string_view productId) {
  const auto& packs = Packs();
  auto it = std::find_if(packs.begin(), packs.end(), [&](const GoldPack& p) { return p.id == productId; });
  return it == packs.end() ? 0 : it->gold;
}

bool StoreCatalogue::IsPackAmount(int gold) {
  const auto& packs = Packs();
  return std::any_of(packs.begin(), packs.end(), [&](const GoldPack& p) { return p.gold == gold; });
}

}  // namespace Brenvo::Data
