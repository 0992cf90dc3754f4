// Every asset loader on any file: it loads or stops with an asset error that
// names the file; nothing else may come out of it. The first byte picks the
// loader, the rest is the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Data/Boost.h"
#include "Data/Currency.h"
#include "Data/IslandData.h"
#include "Data/Level.h"
#include "Data/PyramidTask.h"
#include "Data/Sounds.h"
#include "Data/TutorialData.h"
#include "engine/core/file_io.h"
#include "engine/core/json.h"

namespace {
const std::string& Folder() {
  static const std::string dir = [] {
    std::string d = std::filesystem::temp_directory_path().string() + "/brenvo-asset-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Brenvo::Data;
  if (size == 0) return 0;
  const std::string path = Folder() + "/asset.json";
  if (!engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1))) return 0;
  try {
    switch (data[0] % 7) {
      case 0: Boost::LoadAll(path); break;
      case 1: TutorialData::LoadAll(path); break;
      case 2: Sounds::Load(path); break;
      case 3: Currency::LoadAll(path); break;
      case 4: Level::LoadAll(path); break;
      case 5: PyramidTask::LoadAll(path); break;
      default: IslandData::Load(path); break;
    }
  } catch (const engine::AssetError&) {
    // The loader's one way to refuse a file.
  }
  return 0;
}
