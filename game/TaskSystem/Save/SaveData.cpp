/*
 * Converts the island's key-value list to and from JSON text. Parse checks the whole structure and
 * gives back a record only when every entry passes, so one bad entry rejects the file. WriteTo
 * builds the text by hand, with AppendQuoted escaping the keys, and Find scans in list order.
 */
#include "TaskSystem/Save/SaveData.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace TaskSystem::Save {
namespace {

// A JSON string as the engine's writer prints it: UTF-8 passes through,
// quotes, backslashes and control characters are escaped.
void AppendQuoted(std::string& out, std::string_view s) {
  out.push_back('"');
  for (const char ch : s) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the `< 0x20`
    // test; as unsigned it is 195 and is copied unchanged.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

LongValue* SaveData::Find(std::string_view key) {
  for (auto& v : intValues)
    if (v.key == key) return &v;
  return nullptr;
}

const LongValue* SaveData::Find(std::string_view key) const {
  for (const auto& v : intValues)
    if (v.key == key) return &v;
  return nullptr;
}

std::optional<SaveData> SaveData::Parse(std::string_view text, std::string* error) {
  // Callers may pass no `error`; the reason is then dropped and the result is still empty.
  auto fail = [error](std::string why) -> std::optional<SaveData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string parseError;
  auto json = engine::ParseJson(text, &parseError);
  if (!json) return fail(parseError);
  if (!json->is_object()) return fail("expected one JSON object");
  SaveData data;
  auto list = json->find("intValues");
  if (list == json->end()) return data;
  if (!list->is_array()) return fail("intValues is not an array");
  data.intValues.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const engine::Json& entry = (*list)[i];
    if (!entry.is_object()) return fail(fmt::format("intValues[{}] is not an object", i));
    auto key = entry.find("key");
    auto value = entry.find("value");
    if (key == entry.end() || !key->is_string()) return fail(fmt::format("intValues[{}].key is not a string", i));
    // A fraction such as 1.5 is refused. So is 9223372036854775808, one above INT64_MAX, which
    // would not fit the signed value read below.
    if (value == entry.end() || !value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
      return fail(fmt::format("intValues[{}].value is not a 64-bit integer", i));
    data.intValues.push_back({key->get<std::string>(), value->get<std::int64_t>()});
  }
  return data;
}

void SaveData::WriteTo(std::string& out) const {
  // clear() empties the string but keeps its buffer, so repeated saves can reuse it.
  out.clear();
  if (intValues.empty()) {
    out += "{\n  \"intValues\": []\n}";
    return;
  }
  out += "{\n  \"intValues\": [\n";
  for (std::size_t i = 0; i < intValues.size(); ++i) {
    out += "    {\n      \"key\": ";
    AppendQuoted(out, intValues[i].key);
    out += ",\n      \"value\": ";
    fmt::format_to(std::back_inserter(out), "{}", intValues[i].value);
    // JSON allows no trailing comma: with two entries, index 0 closes with one and index 1
    // without.
    out += i + 1 < intValues.size() ? "\n    },\n" : "\n    }\n";
  }
  out += "  ]\n}";
}

}  // namespace TaskSystem::Save
