/*
 * Turns the JSON currency list into records in file order, stopping at the first entry with an
 * unknown or repeated type.
 */
#include "Data/Currency.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Brenvo::Data {

std::vector<Currency> Currency::LoadAll(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "currencies", path, "");
  if (!list.is_array() || list.empty()) engine::ThrowAssetError(path, "currencies", "expected a non-empty array");
  std::vector<Currency> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("currencies[{}]", i);
    const std::string typeName = engine::RequireString(list[i], "currencyType", path, where);
    const auto type = CurrencyTypeFromName(typeName);
    // Has to come before the uses of *type below, since reading an empty optional is undefined.
    if (!type) engine::ThrowAssetError(path, where + ".currencyType", fmt::format("unknown currency \"{}\" (Money or Diamond)", typeName));
    // A plain scan is enough: only two names are known and repeats are refused, so `out` never
    // holds more than two entries.
    for (const Currency& other : out)
      if (other.currencyType == *type) engine::ThrowAssetError(path, where + ".currencyType", fmt::format("{} is listed twice", typeName));
    Currency c;
    c.currencyType = *type;
    c.currencySprite = engine::RequireString(list[i], "currencySprite", path, where);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace Brenvo::Data
