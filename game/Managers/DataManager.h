#pragma once
// Access to the persistent data folder and the preference store.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace Brenvo::Managers {

class DataManager : public engine::Component {
 public:
  void Initialize() {}
  // The static helpers below serve the runtime bound last (the game scene
  // binds its runtime before making its managers; waking binds it too).
  static void Bind(engine::Runtime& runtime);
  void Awake() override;

  // The data folder's path followed by `fileName` unchanged (names begin with "/").
  static std::string CombinePath(std::string_view fileName);
  // Both wait for pending saves first, so they see the last write.
  static bool CheckFileExists(const std::string& path);
  // The whole file; empty when it cannot be read.
  static std::string ReadFromJson(const std::string& path);
  // Hands the text to the save service, which replaces the file atomically
  // off the frame (a failure is logged then); false when the run keeps no
  // data folder.
  static bool WriteToJson(const std::string& path, std::string_view json);
  // Developer command: wipes every preference and everything in the data
  // folder, then quits. Nothing in the game calls it.
  void DeleteAllData();

  static int GetData(std::string_view key, int defaultValue);
  static float GetData(std::string_view key, float defaultValue);
  static std::string GetData(std::string_view key, std::string_view defaultValue);
  static std::string GetData(std::string_view key, const char* defaultValue) { return GetData(key, std::string_view(defaultValue)); }
  static void SetData(std::string_view key, int value);
  static void SetData(std::string_view key, float value);
  static void SetData(std::string_view key, std::string_view value);
  static void SetData(std::string_view key, const char* value) { SetData(key, std::string_view(value)); }
  // Hands the changed store to the save service now instead of at the end
  // of the frame (the energy counters ask for this).
  static void Flush();
};

}  // namespace Brenvo::Managers
