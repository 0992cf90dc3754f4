#pragma once
// The island's save file as a record: `intValues`, one entry per key in the
// order the keys were first saved. A file that holds a key twice keeps both
// entries; the first one counts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TaskSystem/Save/LongValue.h"

namespace TaskSystem::Save {

struct SaveData {
  std::vector<LongValue> intValues;

  // The first entry with `key`, or null.
  LongValue* Find(std::string_view key);
  const LongValue* Find(std::string_view key) const;

  // Parses the file's text; nothing (and `error` says why) unless it is one
  // object whose `intValues`, when present, is an array of {"key": string,
  // "value": 64-bit integer}. A missing `intValues` is an empty list.
  static std::optional<SaveData> Parse(std::string_view text, std::string* error = nullptr);
  // Writes the file's text into `out` (reusing its capacity), indented by
  // two spaces exactly as the engine's JSON writer indents.
  void WriteTo(std::string& out) const;
};

}  // namespace TaskSystem::Save
