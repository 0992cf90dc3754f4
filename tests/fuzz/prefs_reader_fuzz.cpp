// The preference reader on any file: it keeps what it can or moves the file
// aside, and what it writes back reads back without loss.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"

namespace {
const std::string& Folder() {
  static const std::string dir = [] {
    std::string d = std::filesystem::temp_directory_path().string() + "/brenvo-prefs-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(d);
    engine::Log::SetConsoleEnabled(false);
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "/prefs.json";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove(e.path(), ec);
  if (!engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  engine::PrefStore store(path);
  store.Load();
  const int gold = store.GetInt("gold", -1);
  store.SetInt("touched", 1);  // makes it write back what it kept
  if (!store.Flush()) return 0;
  engine::PrefStore again(path);
  again.Load();
  if (!engine::FileExists(path) || again.GetInt("gold", -1) != gold || again.GetInt("touched", 0) != 1) std::abort();
  return 0;
}
