#pragma once
// Array comparisons shared by the game's data checks.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace Brenvo::Util {

class Comparer {
 public:
  // True when every element is true; an empty array gives true.
  static bool IsAllTrue(std::span<const bool> booleans) {
    return std::all_of(booleans.begin(), booleans.end(), [](bool b) { return b; });
  }

  // True when every element of `searchInside` occurs in `source`; an empty
  // `searchInside` gives true.
  template <class T>
  static bool SearchInside(std::span<const T> source, std::span<const T> searchInside) {
    return std::all_of(searchInside.begin(), searchInside.end(),
                       [&](const T& x) { return std::find(source.begin(), source.end(), x) != source.end(); });
  }

  // Same elements with the same multiplicities in any order. Empty arrays and
  // arrays of different lengths compare unequal (two empty arrays too).
  template <class T, class Less = std::less<>>
  static bool Compare(std::span<const T> a, std::span<const T> b, Less less = {}) {
    if (a.empty() || b.empty() || a.size() != b.size()) return false;
    std::vector<T> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    std::sort(sa.begin(), sa.end(), less);
    std::sort(sb.begin(), sb.end(), less);
    return std::equal(sa.begin(), sa.end(), sb.begin());
  }
};

}  // namespace Brenvo::Util
