#pragma once
// A seeded random generator (xoshiro128**). Its sequence is defined here,
// not by the standard library, so a seed gives the same run on every compiler
// and platform. Game code draws from its runtime's (Runtime::random()).

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint32_t NextU32();
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float Value();

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
