#include "TaskSystem/Save/TaskSaver.h"

#include <filesystem>

#include "Managers/DataManager.h"
#include "TaskSystem/Save/SaveData.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace TaskSystem::Save {
namespace {

using Brenvo::Managers::DataManager;

struct Store {
  std::string path;  // the file the values below belong to
  bool loaded = false;
  SaveData data;
  std::string text;  // reused for every write
};

Store& TheStore() {
  static thread_local Store store;
  return store;
}

void LoadFrom(Store& s, const std::string& path) {
  s.path = path;
  s.loaded = true;
  s.data.intValues.clear();
  if (path.empty() || !DataManager::CheckFileExists(path)) return;
  const std::string text = DataManager::ReadFromJson(path);
  std::string error;
  auto parsed = SaveData::Parse(text, &error);
  if (!parsed) {
    // Kept for inspection; the island goes on from the editor amounts.
    auto aside = engine::MoveAside(path, "unreadable");
    engine::Log::Warning("island save {} is unusable ({}); kept as {} and starting from the editor amounts", path, error,
                         aside.value_or("(could not be moved)"));
    return;
  }
  s.data = std::move(*parsed);
}

// The store, read on first use. Its file is fixed when it is read (each
// island load reads it again), so stores in play build no paths.
Store& Current() {
  Store& s = TheStore();
  if (!s.loaded) LoadFrom(s, TaskSaver::SaveFilePath());
  return s;
}

}  // namespace

std::string TaskSaver::SaveFilePath() {
  // CombinePath("") is the data folder itself.
  const std::string dir = DataManager::CombinePath("");
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / kFileName).string();
}

void TaskSaver::SaveLong(std::string_view key, std::int64_t value) {
  Store& s = Current();
  if (LongValue* entry = s.data.Find(key)) {
    entry->value = value;
  } else {
    s.data.intValues.push_back({std::string(key), value});
  }
  if (s.path.empty()) return;
  s.data.WriteTo(s.text);
  DataManager::WriteToJson(s.path, s.text);
}

std::int64_t TaskSaver::LoadLong(std::string_view key, std::int64_t defaultValue) {
  const LongValue* entry = Current().data.Find(key);
  return entry ? entry->value : defaultValue;
}

bool TaskSaver::KeyExists(std::string_view key) { return Current().data.Find(key) != nullptr; }

void TaskSaver::ResetAllKeys() {
  Store& s = Current();
  s.data.intValues.clear();
  // CheckFileExists waits for pending writes, so none lands after the delete.
  if (!s.path.empty() && DataManager::CheckFileExists(s.path)) {
    std::error_code ec;
    std::filesystem::remove(s.path, ec);
    if (ec) engine::Log::Warning("could not delete {}: {}", s.path, ec.message());
  }
}

void TaskSaver::Reload() { LoadFrom(TheStore(), SaveFilePath()); }

const SaveData& TaskSaver::Data() { return Current().data; }

}  // namespace TaskSystem::Save
