#pragma once
// The island's key-value store over "TaskSaveData.json" in the data folder.
//
// The values live in memory and that copy is the truth: loads read it, and
// every store hands the whole file to the save service, which replaces it
// atomically off the frame. The file is read when the store is first used
// and again by Reload (each island scene load), after pending writes have
// landed, so a file removed or changed between visits is what the scene
// sees. A file that cannot be read or parsed is moved aside (kept, not
// deleted) with a warning, and the store starts empty, so every currency
// starts from its editor amount.
//
// Main thread only. The data folder is the one of the runtime bound to
// Brenvo::Managers::DataManager when the file was last read (the first use,
// then every Reload); a run without a data folder keeps its values in
// memory only.
#include <cstdint>
#include <string>
#include <string_view>

namespace TaskSystem::Save {

struct SaveData;

class TaskSaver {
 public:
  static constexpr std::string_view kFileName = "TaskSaveData.json";

  // The data folder joined with kFileName; empty without a data folder.
  static std::string SaveFilePath();
  // Stores `value` under `key`: the first entry with that key is updated in
  // place, a new key is appended.
  static void SaveLong(std::string_view key, std::int64_t value);
  // The stored value, or `defaultValue` when nothing is stored under `key`.
  static std::int64_t LoadLong(std::string_view key, std::int64_t defaultValue);
  static bool KeyExists(std::string_view key);
  // Deletes the file and forgets every value.
  static void ResetAllKeys();
  // Reads the file again (after pending writes).
  static void Reload();
  // The values as they stand (dumps, tests).
  static const SaveData& Data();
};

}  // namespace TaskSystem::Save
