#pragma once
// Text form of the save file: indented JSON (two spaces, no final line
// break), members in record order, floats in their shortest round-trip form,
// boost ids as decimal member names. Reading takes members in any order and
// ignores members it does not know.
#include <optional>
#include <string>
#include <string_view>

#include "Data/Structures.h"

namespace Brenvo::Data {

class GameDataSerializer {
 public:
  static std::string Serialize(const Structures::GameData& data);
  // The same text into `out`, reusing its capacity: a board saved every
  // second must not allocate every second.
  static void SerializeTo(const Structures::GameData& data, std::string& out);
  // Nothing (and a reason in `error`) when the text is not a usable save:
  // not JSON, not an object, a member of the wrong type, or no playerData.
  static std::optional<Structures::GameData> Deserialize(std::string_view text, std::string* error = nullptr);
};

}  // namespace Brenvo::Data
