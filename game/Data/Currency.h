#pragma once
// A currency in play, authored in assets/data/currencies.json.
#include <string>
#include <vector>

#include "Data/CurrencyType.h"

namespace Brenvo::Data {

struct Currency {
  CurrencyType currencyType = CurrencyType::Money;
  std::string currencySprite;  // sprite name shown next to the balance

  // Reads and validates the currency list, in display order; throws
  // engine::AssetError naming the file and the field (unknown type names,
  // a type listed twice, an empty list).
  static std::vector<Currency> LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
