#pragma once
// Key-value preference store over one JSON file in the data folder. A key
// holds an int32, a float32 or a string; reading a key that was never written,
// or was written with another type, gives the caller's default.
//
// One odd value never costs the others: a value of any other kind (true,
// null, an array, an integer outside int32) is kept as it is and written back,
// and reads of its key give the default, with a warning at load.
//
// Changes stay in memory until Flush(), which replaces the file atomically:
// through the save service when it has one (the write happens off the frame),
// else at once. The runtime flushes a dirty store at the end of the frame and
// at quit.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveService;

class PrefStore {
 public:
  // An empty path keeps the store in memory only (tests). `saves`, when
  // given, must outlive the store.
  explicit PrefStore(std::string path = {}, SaveService* saves = nullptr);

  // Reads the file. A file that is not a JSON object (or is over the size
  // or nesting limits) is moved aside with a warning and the store starts
  // empty.
  void Load();
  // True when the file was replaced, or handed to the save service.
  bool Flush();
  // The file's text for what the store holds now.
  std::string Serialize() const;

  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool Dirty() const { return dirty_; }
  const std::string& Path() const { return path_; }

 private:
  // Kept verbatim: read as the default, written back unchanged.
  struct Foreign {
    std::string json;
  };
  using Value = std::variant<std::int32_t, float, std::string, Foreign>;
  std::string path_;
  SaveService* saves_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
