#include "engine/core/json.h"

#include <fmt/format.h>

#include "engine/core/file_io.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  return parsed;
}

std::string DumpIndented(const Json& json) { return json.dump(2); }

void ThrowAssetError(std::string_view file, std::string_view field, std::string_view what) {
  throw AssetError(fmt::format("{}: field '{}': {}", file, field, what));
}

const Json& RequireMember(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const std::string field = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
  if (!object.is_object()) ThrowAssetError(file, path.empty() ? "(root)" : path, "expected an object");
  auto it = object.find(std::string(key));
  if (it == object.end()) ThrowAssetError(file, field, "missing");
  return *it;
}

int RequireInt(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  if (!v.is_number_integer()) ThrowAssetError(file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key), "expected an integer");
  return v.get<int>();
}

float RequireFloat(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  if (!v.is_number()) ThrowAssetError(file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key), "expected a number");
  return v.get<float>();
}

bool RequireBool(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  if (!v.is_boolean()) ThrowAssetError(file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key), "expected true or false");
  return v.get<bool>();
}

std::string RequireString(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  if (!v.is_string()) ThrowAssetError(file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key), "expected a string");
  return v.get<std::string>();
}

Json LoadJsonAsset(const std::string& path) {
  auto text = ReadTextFile(path);
  if (!text) ThrowAssetError(path, "(file)", "cannot be read");
  std::string error;
  auto parsed = ParseJson(*text, &error);
  if (!parsed) ThrowAssetError(path, "(file)", error);
  return std::move(*parsed);
}

}  // namespace engine
