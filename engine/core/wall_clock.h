#pragma once
// The date-and-time clock of a run (energy time stamps and the like). It
// starts at a given instant (the command line's --clock, or the system clock)
// and then follows real frame time, plus any jumps a script asks for, so a
// scripted run sees the same dates every time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WallClock {
 public:
  explicit WallClock(std::int64_t startUnixSeconds = 0) : start_(startUnixSeconds) {}
  static WallClock FromSystem();
  // "2026-12-29T10:00:00" or with a trailing "Z"; nothing when malformed.
  static std::optional<std::int64_t> ParseIso8601(std::string_view text);
  static std::string FormatIso8601(std::int64_t unixSeconds);

  // Seconds since the epoch (UTC) now; `unscaledTime` is the runtime's real time.
  double Now(double unscaledTime) const { return static_cast<double>(start_) + unscaledTime + jumped_; }
  void Jump(double seconds) { jumped_ += seconds; }
  std::int64_t start() const { return start_; }

 private:
  std::int64_t start_;
  double jumped_ = 0;
};

}  // namespace engine
