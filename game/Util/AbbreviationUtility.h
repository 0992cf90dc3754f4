#pragma once
// Short number texts for balances and cube numbers: 1000 -> "1K",
// 1500 -> "1.5K", 2500000 -> "2.5M". Values below 1000 (and every negative
// value) are printed in plain decimal.
#include <map>
#include <string>
#include <string_view>

namespace Brenvo::Util {

class AbbreviationUtility {
 public:
  // Threshold to suffix, sorted ascending; Abbreviate walks it from the top.
  static const std::map<int, std::string_view> Abbreviations;

  static std::string Abbreviate(int value);
};

}  // namespace Brenvo::Util
