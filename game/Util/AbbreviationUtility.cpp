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
    // Whether there is a fraction is asked of the single-precision quotient on
    // purpose: the texts players have seen were made that way (1000000001 -> "1B").
    const float x = static_cast<float>(value) / static_cast<float>(threshold);
    if (x != std::floor(x)) {
      // One decimal of the exact quotient, halves away from zero, as a person
      // rounds it (1050 -> "1.1", 1999 -> "2.0"). Integers, because the float
      // holds 1.05 as 1.0499999 and would show "1.0".
      const long long tenths = (static_cast<long long>(value) * 10 + threshold / 2) / threshold;
      return fmt::format("{}.{}{}", tenths / 10, tenths % 10, it->second);
    }
    return fmt::format("{}{}", static_cast<long long>(x), it->second);
  }
  return fmt::format("{}", value);
}

}  // namespace Brenvo::Util
