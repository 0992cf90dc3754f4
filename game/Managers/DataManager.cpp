#include "Managers/DataManager.h"

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {
namespace {
engine::Runtime& Rt() {
  // Programmer error: preferences are only reachable while a runtime exists.
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) {
    engine::Log::Error("DataManager used without a running game");
    std::abort();
  }
  return *rt;
}
}  // namespace

std::string DataManager::CombinePath(std::string_view fileName) { return Rt().dataDir() + std::string(fileName); }

bool DataManager::CheckFileExists(const std::string& path) { return engine::FileExists(path); }

std::string DataManager::ReadFromJson(const std::string& path) { return engine::ReadTextFile(path).value_or(""); }

bool DataManager::WriteToJson(const std::string& path, std::string_view json) {
  if (Rt().dataDir().empty()) return false;  // a run without a data folder keeps nothing
  return engine::WriteFileAtomic(path, json);
}

void DataManager::DeleteAllData() {
  engine::Runtime& rt = runtime();
  rt.prefs().DeleteAll();
  rt.prefs().Flush();
  std::error_code ec;
  if (!rt.dataDir().empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(rt.dataDir(), ec)) {
      // The preference file itself stays (now empty) so the wipe persists.
      if (entry.path() == std::filesystem::path(rt.prefs().Path())) continue;
      std::filesystem::remove_all(entry.path(), ec);
    }
  }
  rt.Quit();
}

int DataManager::GetData(std::string_view key, int defaultValue) { return Rt().prefs().GetInt(key, defaultValue); }
float DataManager::GetData(std::string_view key, float defaultValue) { return Rt().prefs().GetFloat(key, defaultValue); }
std::string DataManager::GetData(std::string_view key, std::string_view defaultValue) {
  return Rt().prefs().GetString(key, defaultValue);
}
void DataManager::SetData(std::string_view key, int value) { Rt().prefs().SetInt(key, value); }
void DataManager::SetData(std::string_view key, float value) { Rt().prefs().SetFloat(key, value); }
void DataManager::SetData(std::string_view key, std::string_view value) { Rt().prefs().SetString(key, value); }
void DataManager::Flush() { Rt().prefs().Flush(); }

}  // namespace Brenvo::Managers
