#include "Managers/DataManager.h"

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {
namespace {
// The runtime the static helpers serve: the game's, bound when its scene is
// built. Unbound again when that runtime goes away.
// One per thread, as each game of a tool that plays several runs on its own.
thread_local engine::Runtime* g_bound = nullptr;

struct Binding {
  engine::Runtime* runtime = nullptr;
  ~Binding() {
    if (g_bound == runtime) g_bound = nullptr;
  }
};

engine::Runtime& Rt() {
  // Programmer error: preferences are only reachable while a game runtime is bound.
  if (!g_bound) {
    engine::Log::Error("DataManager used without a running game");
    std::abort();
  }
  return *g_bound;
}
}  // namespace

void DataManager::Bind(engine::Runtime& runtime) {
  g_bound = &runtime;
  runtime.State<Binding>().runtime = &runtime;
}

void DataManager::Awake() { Bind(runtime()); }

std::string DataManager::CombinePath(std::string_view fileName) { return Rt().dataDir() + std::string(fileName); }

// Reads happen when something loads, never per frame: waiting for the saves
// still on their way means a file reads back what was last written to it.
bool DataManager::CheckFileExists(const std::string& path) {
  Rt().saves().Flush();
  return engine::FileExists(path);
}

std::string DataManager::ReadFromJson(const std::string& path) {
  Rt().saves().Flush();
  return engine::ReadTextFile(path).value_or("");
}

bool DataManager::WriteToJson(const std::string& path, std::string_view json) {
  engine::Runtime& rt = Rt();
  if (rt.dataDir().empty()) return false;  // a run without a data folder keeps nothing
  rt.saves().Request(path, json);
  return true;
}

void DataManager::DeleteAllData() {
  engine::Runtime& rt = runtime();
  rt.prefs().DeleteAll();
  rt.FlushSaves();  // no write still on its way may land after the wipe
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
