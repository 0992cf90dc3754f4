#pragma once
// Levelled plain-text logging. One line per call: "[level] message".
// Lines go to standard error so that standard output stays free for the
// script driver's dumps. Tests can capture the lines that were written.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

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
};

}  // namespace engine
