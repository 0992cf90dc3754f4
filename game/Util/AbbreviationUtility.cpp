#include "Util/AbbreviationUtility.h"

#include <cmath>

#include <fmt/format.h>

namespace Brenvo::Util {

const std::map<int, std::string_view> AbbreviationUtility::Abbreviations = {
    {1000, "K"},
    {1000000, "M"},
    {1000000000, "B"},
};

std::string AbbreviationUtility::Abbreviate(int value) {
  for (auto it = Abbreviations.rbegin(); it != Abbreviations.rend(); ++it) {
    const int threshold = it->first;
    if (value < threshold) continue;
    // Single precision on purpose: the texts players have seen were made that way.
    const float x = static_cast<float>(value) / static_cast<float>(threshold);
    if (x != std::floor(x)) {
      // One decimal, halves away from zero. A float times ten is exact in a
      // double, so the rounding sees the true value (1999 -> "2.0", 1250 -> "1.3").
      const long long tenths = std::llround(static_cast<double>(x) * 10.0);
      return fmt::format("{}.{}{}", tenths / 10, tenths % 10, it->second);
    }
    return fmt::format("{}{}", static_cast<long long>(x), it->second);
  }
  return fmt::format("{}", value);
}

}  // namespace Brenvo::Util
