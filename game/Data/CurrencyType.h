#pragma once
// The currencies of the currency store. The member names are part of the
// preference keys that hold the balances ("MoneyAmount", "DiamondAmount").
#include <cstdint>
#include <optional>
#include <string_view>

namespace Brenvo::Data {

enum class CurrencyType : std::int32_t { Money = 0, Diamond = 1 };

inline constexpr int kCurrencyTypeCount = 2;

inline std::string_view CurrencyTypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Money: return "Money";
    case CurrencyType::Diamond: return "Diamond";
  }
  return "Money";
}

// Nothing for a name that is not a member name (case matters).
inline std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
  if (name == "Money") return CurrencyType::Money;
  if (name == "Diamond") return CurrencyType::Diamond;
  return std::nullopt;
}

}  // namespace Brenvo::Data
