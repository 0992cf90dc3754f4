// The save readers (the run's and the island's) on any bytes: each reads a
// save or refuses it, never more. What one accepts must write out and read
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <string>

#include "Data/GameDataSerializer.h"
#include "TaskSystem/Save/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Brenvo::Data::GameDataSerializer;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameDataSerializer::Rules rules;
  rules.knownBoostIds = {1, 2, 3, 4, 6};
  rules.maxBoardEntries = 26;
  if (const auto island = TaskSystem::Save::SaveData::Parse(text)) {
    std::string written, rewritten;
    island->WriteTo(written);
    const auto back = TaskSystem::Save::SaveData::Parse(written);
    if (!back) std::abort();
    back->WriteTo(rewritten);
    if (rewritten != written) std::abort();
  }
  const auto save = GameDataSerializer::Deserialize(text, nullptr, rules);
  if (!save) return 0;
  const auto again = GameDataSerializer::Deserialize(GameDataSerializer::Serialize(*save), nullptr, rules);
  if (!again || GameDataSerializer::Serialize(*again) != GameDataSerializer::Serialize(*save)) std::abort();
  return 0;
}
