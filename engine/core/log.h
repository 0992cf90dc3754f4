#pragma once
// Levelled plain-text logging. One line per call: "[level] message".
// Lines go to standard error so that standard output stays free for the
// script driver's dumps. Tests can capture the lines that were written.

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) { Format(LogLevel::Debug, f, std::forward<A>(a)...); }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) { Format(LogLevel::Info, f, std::forward<A>(a)...); }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) { Format(LogLevel::Warning, f, std::forward<A>(a)...); }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) { Format(LogLevel::Error, f, std::forward<A>(a)...); }

  // Lines below this level are dropped (Info by default).
  static void SetMinimumLevel(LogLevel level);
  // When false nothing reaches standard error (captures still work).
  static void SetConsoleEnabled(bool enabled);

  // Capturing keeps every written line (with its level prefix) until Stop.
  static void StartCapture();
  static void StopCapture();
  static const std::vector<std::string>& Captured();
  // Number of captured lines that contain `text`.
  static int CountCaptured(std::string_view text);

 private:
  // Formatted on the stack (a longer line spills to the heap): the game logs
  // a few lines at level starts and ends, in frames that allocate nothing.
  template <class... A>
  static void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
    Write(level, std::string_view(line.data(), line.size()));
  }
};

}  // namespace engine
