#pragma once
// JSON as the game uses it: members keep their insertion order and numbers
// that are not integers are float32, so what is written reads back to the
// same float and is printed in its shortest round-trip form ("1.0", "0.1").

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Parses without throwing; nothing when the text is not valid JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// Indented by two spaces, no final line break.
std::string DumpIndented(const Json& json);

// Typed field reading for asset loaders: each throws AssetError naming the
// file and the field when the member is missing or of the wrong type.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowAssetError(std::string_view file, std::string_view field, std::string_view what);
const Json& RequireMember(const Json& object, std::string_view key, std::string_view file, std::string_view path);
int RequireInt(const Json& object, std::string_view key, std::string_view file, std::string_view path);
float RequireFloat(const Json& object, std::string_view key, std::string_view file, std::string_view path);
bool RequireBool(const Json& object, std::string_view key, std::string_view file, std::string_view path);
std::string RequireString(const Json& object, std::string_view key, std::string_view file, std::string_view path);
// Reads and parses a whole asset file; throws AssetError when it cannot.
Json LoadJsonAsset(const std::string& path);

}  // namespace engine
