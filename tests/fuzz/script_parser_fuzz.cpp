// The script reader on any text: commands or an error naming a line that
// exists, and an error that prints as plain text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  brenvo_app::ScriptError error;
  const auto commands = brenvo_app::ParseScript(text, error);
  if (commands) return 0;
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (error.line < 1 || static_cast<std::size_t>(error.line) > lines) std::abort();
  for (const char c : error.Describe())
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) std::abort();
  return 0;
}
