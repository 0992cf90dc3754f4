/*
 * Collects frame times until they add up to a second, then sorts a copy and reads percentiles from
 * it by rank.
 */
#include "frame_stats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace brenvo_app {

bool FrameStats::Add(double seconds, std::string& line) {
  if (count_ < kMaxSamples) samples_[count_++] = static_cast<float>(seconds);
  elapsed_ += seconds;
  if (elapsed_ < 1.0 || count_ == 0) return false;
  std::copy_n(samples_.begin(), count_, sorted_.begin());
  std::sort(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(count_));
  const auto at = [&](double q) {
    // Nearest rank, made zero-based: with 60 samples p99 is ceil(59.4) - 1 = 59, the largest one.
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(count_))) - 1;
    return 1000.0 * sorted_[std::min(i, count_ - 1)];
  };
  line = fmt::format("fps {:.0f}, frame ms p50 {:.1f} p95 {:.1f} p99 {:.1f} max {:.1f}",
                     static_cast<double>(count_) / elapsed_, at(0.5), at(0.95), at(0.99), at(1.0));
  count_ = 0;
  elapsed_ = 0;
  return true;
}

}  // namespace brenvo_app
