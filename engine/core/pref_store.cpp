#include "engine/core/pref_store.h"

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
  std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
  bool ok = json && json->is_object();
  if (ok) {
    for (auto& [key, value] : json->items()) {
      if (value.is_number_integer()) {
        values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
      } else if (value.is_number_float()) {
        values_[key] = value.get<float>();
      } else if (value.is_string()) {
        values_[key] = value.get<std::string>();
      } else {
        ok = false;
        break;
      }
    }
  }
  if (!ok) {
    values_.clear();
    auto aside = MoveAside(path_, "damaged");
    Log::Warning("preferences file {} is damaged; kept as {} and starting with defaults", path_,
                 aside.value_or("(could not be moved)"));
  }
}

bool PrefStore::Flush() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    const auto& name = key;  // clang 14 cannot capture a structured binding
    std::visit([&](const auto& v) { json[name] = v; }, value);
  }
  const std::string text = DumpIndented(json);
  if (saves_) {
    saves_->Request(path_, text);
  } else if (!WriteFileAtomic(path_, text)) {
    return false;
  }
  dirty_ = false;
  return true;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return defaultValue;
}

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
bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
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
