/*
 * Holds preferences in a sorted map and moves them between memory and a JSON file. Load fills the
 * map, the setters and deletes change it and set dirty_, and Flush writes the Serialize text only
 * when dirty_ is set. Values the store cannot represent travel through as Foreign, from Load to
 * Serialize, unless their key is set or deleted.
 */
#include "engine/core/pref_store.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/save_service.h"

namespace engine {

PrefStore::PrefStore(std::string path, SaveService* saves) : path_(std::move(path)), saves_(saves) {}

void PrefStore::Load() {
  values_.clear();
  dirty_ = false;
  if (path_.empty() || !FileExists(path_)) return;
  auto text = ReadTextFile(path_);
  // Stands when the read fails; ParseJson replaces it when the text does not parse.
  std::string error = "it cannot be read";
  std::optional<Json> json = text ? ParseJson(*text, &error) : std::nullopt;
  if (json && !json->is_object()) {
    json.reset();
    error = "the root is not an object";
  }
  if (!json) {
    auto aside = MoveAside(path_, "damaged");
    Log::Warning("preferences file {} is damaged ({}); kept as {} and starting with defaults", path_, error,
                 aside.value_or("(could not be moved)"));
    // The store is left empty and not dirty, so a Flush without further changes writes nothing.
    return;
  }
  for (auto& [key, value] : json->items()) {
    const char* odd = nullptr;
    // Tested before is_number_integer, which is true for unsigned values as well. 3000000000
    // exceeds 2147483647, so it is kept as Foreign instead of wrapping to a negative int.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        values_[key] = static_cast<std::int32_t>(value.get<std::uint64_t>());
      else
        odd = "an integer out of range";
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        values_[key] = static_cast<std::int32_t>(v);
      else
        odd = "an integer out of range";
    } else if (value.is_number_float()) {
      if (std::isfinite(value.get<float>())) values_[key] = value.get<float>();
      else odd = "a number out of range";
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      odd = value.is_boolean() ? "true or false" : value.is_null() ? "null" : value.is_array() ? "an array" : "an object";
    }
    if (odd) {
      values_[key] = Foreign{value.dump()};
      Log::Warning("preferences file {}: '{}' holds {}; kept as it is, and read as its default", path_, key, odd);
    }
  }
}

std::string PrefStore::Serialize() const {
  // Starts as an object so that an empty store writes {} and not null, which Load would treat as
  // damaged.
  Json json = Json::object();
  for (const auto& entry : values_) {
    const std::string& key = entry.first;
    std::visit(
        [&json, &key](const auto& v) {
          // Chosen at compile time, because Foreign has no conversion to Json and the other branch
          // would not build for it. Parsing its text again writes back the value itself, not a
          // quoted string.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Foreign>) {
            json[key] = Json::parse(v.json);  // came from the parser, so it parses
          } else {
            json[key] = v;
          }
        },
        entry.second);
  }
  return DumpIndented(json);
}

bool PrefStore::Flush() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  const std::string text = Serialize();
  if (saves_) {
    // The text is a finished snapshot, so later changes to the store set dirty_ again and need
    // another Flush.
    saves_->Request(path_, text);
  } else if (!WriteFileAtomic(path_, text)) {
    // dirty_ stays set, so the next Flush tries again.
    return false;
  }
  dirty_ = false;
  return true;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null for any other type, Foreign included, so no value is converted.
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return defaultValue;
}

// An int under the key gives the default, even where it would fit. Whole floats survive a save
// because they are written with a decimal point: 3 becomes 3.0 and loads as a float.
float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) {
  // Replaces whatever the key held, including another type or a Foreign value.
  values_.insert_or_assign(std::string(key), Value(static_cast<std::int32_t>(value)));
  dirty_ = true;
}
void PrefStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_ = true;
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  dirty_ = true;
}
// Also true for a Foreign value, although each getter gives its default for that key.
bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Deleting an absent key leaves dirty_ alone and so causes no write.
  if (it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}
void PrefStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

}  // namespace engine
