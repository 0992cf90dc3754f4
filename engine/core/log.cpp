/*
 * Keeps one process-wide log state and sends each formatted line to a capture list, to standard
 * error, or to both. The templates in the header format the text and end in Log::Write, which
 * makes that choice from the flags the other methods set.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine {
namespace {

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  LogLevel minimum = LogLevel::Info;
  bool console = true;
  bool capturing = false;
  std::vector<std::string> captured;

  LogState() {
    logger = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("[%l] %v");
    // The logger lets every level through, so `minimum` in Write is the one filter.
    logger->set_level(spdlog::level::trace);
  }
};

LogState& State() {
  // Built on first use, so logging also works during static initialisation.
  static LogState state;
  return state;
}

std::string_view Name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // Captured before the level and console checks, so a capture also holds Debug lines that the
  // console drops.
  if (s.capturing) s.captured.push_back(fmt::format("[{}] {}", Name(level), message));
  if (level < s.minimum || !s.console) return;
  // Passed as an argument, not as the format, so braces in the message are printed as they are.
  s.logger->log(ToSpd(level), "{}", message);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
void Log::StartCapture() {
  State().capturing = true;
  State().captured.clear();
}
void Log::StopCapture() { State().capturing = false; }
const std::vector<std::string>& Log::Captured() { return State().captured; }
int Log::CountCaptured(std::string_view text) {
  int n = 0;
  // Adds one per matching line, however often the text occurs in it.
  for (const auto& line : State().captured) n += line.find(text) != std::string::npos;
  return n;
}

}  // namespace engine
