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

// What a reader accepts before it parses: a hostile file must not exhaust
// the stack, the memory or the time (members keep their order, so each one
// added to an object is checked against all before it). Every file the game
// writes or ships nests a few levels deep, has a few dozen members to an
// object at most and is well under a megabyte.
struct JsonLimits {
  std::size_t maxBytes = 1u << 20;
  int maxDepth = 64;
  std::size_t maxObjectMembers = 1024;
};
inline constexpr JsonLimits kSaveFileLimits{};
inline constexpr JsonLimits kAssetFileLimits{8u << 20, 64, 1024};

// Parses without throwing; nothing when the text is not valid JSON or is
// over the limits. `error` then says why, with the line and column.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = kSaveFileLimits);
// Indented by two spaces, no final line break.
std::string DumpIndented(const Json& json);

// Typed field reading for asset loaders: each throws AssetError naming the
// file and the field when the member is missing or of the wrong type.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowAssetError(std::string_view file, std::string_view field, std::string_view what);
const Json& RequireMember(const Json& object, std::string_view key, std::string_view file, std::string_view path);
// An integer that fits an int; one outside that range is an error, never wrapped.
int RequireInt(const Json& object, std::string_view key, std::string_view file, std::string_view path);
float RequireFloat(const Json& object, std::string_view key, std::string_view file, std::string_view path);
bool RequireBool(const Json& object, std::string_view key, std::string_view file, std::string_view path);
std::string RequireString(const Json& object, std::string_view key, std::string_view file, std::string_view path);
// Reads and parses a whole asset file; throws AssetError when it cannot
// (a syntax error names the line and column).
Json LoadJsonAsset(const std::string& path);

}  // namespace engine
