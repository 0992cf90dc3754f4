/*
 * Converts between ISO 8601 text and Unix seconds in UTC, and starts a clock from the system time.
 * ParseIso8601 checks the fields and gets its day count from DaysFromCivil, while FormatIso8601
 * leaves the calendar work to gmtime_r.
 */
#include "engine/core/wall_clock.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the year before, which puts a leap day at
  // the year's end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and
  // the sum is day 0.
  y -= m <= 2;
  // Rounds down for negative years as well, which keeps yoe in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
}  // namespace

WallClock WallClock::FromSystem() { return WallClock(static_cast<std::int64_t>(std::time(nullptr))); }

std::optional<std::int64_t> WallClock::ParseIso8601(std::string_view t) {
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.remove_suffix(1);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep = 0;
  const std::string text(t);
  int consumed = 0;
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed);
  if (n < 3) return std::nullopt;
  // Three fields are a bare date, taken as midnight because h, mi and s stay 0.
  if (n == 3) {
    if (text.size() != 10) return std::nullopt;
  } else if (n != 7 || (sep != 'T' && sep != ' ') || static_cast<std::size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
}

std::string WallClock::FormatIso8601(std::int64_t unix) {
  const std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

}  // namespace engine
