/*
 * Parses JSON text within size and shape limits and reads typed fields for asset loaders.
 * ParseJson checks the byte count, then scans the raw text with CheckShape, and only then hands it
 * to the library. It reports failure as an empty result, while the Require functions and
 * LoadJsonAsset throw AssetError through ThrowAssetError. LoadJsonAsset joins the two by
 * rethrowing ParseJson's message under the file's name. The typed readers go through RequireMember
 * first, so a missing member is reported before a wrong type.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/file_io.h"

namespace engine {

namespace {

// Line and column (both from 1) of byte `offset` in `text`.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// Where the text goes past the limits, and how, or nothing. One pass that
// skips strings, so the check costs no more than the read.
struct Excess {
  std::size_t at;
  const char* what;
};
std::optional<Excess> CheckShape(std::string_view text, const JsonLimits& limits) {
  // Per open bracket: whether it is an object, and its members so far.
  constexpr int kMaxTrackedDepth = 256;
  bool isObject[kMaxTrackedDepth];
  std::size_t members[kMaxTrackedDepth];
  // Capped at the array size, so that depth can index both arrays whatever limit the caller
  // passes.
  const int maxDepth = std::min(limits.maxDepth, kMaxTrackedDepth);
  int depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (depth >= maxDepth) return Excess{i, "nested too deep"};
      isObject[depth] = c == '{';
      // Commas separate members, so the count starts at one: two commas make three members. With a
      // limit of 1024, the 1024th comma is the excess.
      members[depth] = 1;
      ++depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Only the depth is tracked here; a stray or mismatched closing bracket is left for the
      // parser to reject.
      --depth;
    } else if (c == ',' && depth > 0 && isObject[depth - 1]) {
      if (++members[depth - 1] > limits.maxObjectMembers) return Excess{i, "too many members in one object"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
  if (text.size() > limits.maxBytes) {
    if (error) *error = fmt::format("{} bytes, more than the {} this file may have", text.size(), limits.maxBytes);
    return std::nullopt;
  }
  if (auto excess = CheckShape(text, limits)) {
    if (error) {
      const auto [line, column] = LineAndColumn(text, excess->at);
      // The first letter of the text tells the two cases apart, so rewording either one in
      // CheckShape must keep 'n' for nesting alone.
      if (excess->what[0] == 'n')
        *error = fmt::format("nested deeper than {} levels at line {}, column {}", limits.maxDepth, line, column);
      else
        *error = fmt::format("more than {} members in one object at line {}, column {}", limits.maxObjectMembers, line, column);
    }
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    if (error) {
      // The library's own text after its "[json.exception...] " prefix; the
      // position is recomputed so it is always there.
      std::string_view what = e.what();
      if (auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
      // The library counts bytes from 1, LineAndColumn takes an offset from 0; a byte of 0 stays
      // 0.
      const auto [line, column] = LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
      *error = fmt::format("not valid JSON at line {}, column {}: {}", line, column, what);
    }
    return std::nullopt;
  } catch (const Json::exception& e) {
    // Errors other than syntax, such as a number too large for a float, carry no byte position.
    // This handler must stay second, because parse_error derives from Json::exception and would be
    // caught here.
    if (error) *error = fmt::format("not valid JSON: {}", e.what());
    return std::nullopt;
  }
}

std::string DumpIndented(const Json& json) { return json.dump(2); }

void ThrowAssetError(std::string_view file, std::string_view field, std::string_view what) {
  throw AssetError(fmt::format("{}: field '{}': {}", file, field, what));
}

// The result points into `object`, so it must not outlive it. Errors name the joined path: key
// "hp" under path "enemy" reads "enemy.hp".
const Json& RequireMember(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const std::string field = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
  // Checked before the lookup so that the error names the parent that has the wrong type, not the
  // key.
  if (!object.is_object()) ThrowAssetError(file, path.empty() ? "(root)" : path, "expected an object");
  auto it = object.find(std::string(key));
  if (it == object.end()) ThrowAssetError(file, field, "missing");
  return *it;
}

int RequireInt(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  const std::string field = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
  if (!v.is_number_integer()) ThrowAssetError(file, field, "expected an integer");
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Non-negative integers are parsed as unsigned and need their own comparison:
  // 18446744073709551615 read as int64 would become -1 and pass as in range.
  const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                              : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
  if (!inRange) ThrowAssetError(file, field, fmt::format("{} is out of range ({} to {})", v.dump(), lo, hi));
  return static_cast<int>(v.get<std::int64_t>());
}

float RequireFloat(const Json& object, std::string_view key, std::string_view file, std::string_view path) {
  const Json& v = RequireMember(object, key, file, path);
  // Integers count as numbers too, so a field written as 3 reads as 3.0f.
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
  auto parsed = ParseJson(*text, &error, kAssetFileLimits);
  if (!parsed) ThrowAssetError(path, "(file)", error);
  // *parsed is not a plain local variable, so without the move the whole tree would be copied.
  return std::move(*parsed);
}

}  // namespace engine
