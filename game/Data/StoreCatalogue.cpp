#include "Data/StoreCatalogue.h"

namespace Brenvo::Data {

std::vector<engine::StoreProduct> StoreCatalogue::Products() {
  return {
      {"gold_235", "235 Gold", "$0.99"},    {"gold_605", "605 Gold", "$2.49"},
      {"gold_1650", "1650 Gold", "$5.99"},  {"gold_3960", "3960 Gold", "$12.99"},
      {"gold_5775", "5775 Gold", "$17.99"}, {"gold_16500", "16500 Gold", "$44.99"},
  };
}

}  // namespace Brenvo::Data
