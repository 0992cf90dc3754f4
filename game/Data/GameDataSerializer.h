#pragma once
// Text form of the save file: indented JSON (two spaces, no final line
// break), members in record order, floats in their shortest round-trip form,
// boost ids as decimal member names. Reading takes members in any order and
// ignores members it does not know.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Structures.h"

namespace Brenvo::Data {

class GameAssets;

class GameDataSerializer {
 public:
  static std::string Serialize(const Structures::GameData& data);
  // The same text into `out`, reusing its capacity: a board saved every
  // second must not allocate every second.
  static void SerializeTo(const Structures::GameData& data, std::string& out);

  // The board's entries as a save last wrote them, with their text. Most
  // cubes lie still between two saves: their text is copied from here instead
  // of printing their twelve floats again. Keep one per file written.
  class EntryCache {
   public:
    // Room for `entries` board entries, so that saves of boards up to that
    // size allocate nothing.
    void Reserve(std::size_t entries);

   private:
    friend class GameDataSerializer;
    std::vector<Structures::GroundedCubeData> cubes_, nextCubes_;
    std::vector<std::size_t> ends_, nextEnds_;  // where each entry's text ends
    std::string text_, nextText_;
  };
  // The same bytes as SerializeTo(data, out), reusing the text of entries
  // that are bit for bit what `cache` holds (and updating it).
  static void SerializeTo(const Structures::GameData& data, std::string& out, EntryCache& cache);
  // What a save of this game can hold. Anything beyond is not refused (the
  // file stays usable) but trimmed, each time with a warning.
  struct Rules {
    // Boost ids the game knows; ids not among them are dropped. Empty
    // accepts every id (tests that have no boost list).
    std::vector<std::int32_t> knownBoostIds;
    // Board entries kept; the rest are dropped. A real board never holds
    // more cubes than the largest task's capacity plus its boosts.
    std::size_t maxBoardEntries = 1000;
  };
  // The rules for this game's assets: their boost ids, and the largest
  // task's capacity with the calming boost collected as often as it can be.
  static Rules RulesFor(const GameAssets& assets);

  // Ranges every restored counter is clamped to: far beyond what play
  // reaches, and small enough that the arithmetic done on them (a round
  // plus one, a count times a few) cannot overflow.
  static constexpr std::int32_t kLargestLevel = 1'000'000;
  static constexpr std::int32_t kLargestRound = 1'000'000;
  static constexpr std::int32_t kLargestBoostCount = 10'000;

  // Nothing (and a reason in `error`) when the text is not a usable save:
  // not JSON, over the size or nesting limits, not an object, a member of
  // the wrong type, or no playerData. A board entry the game could not have
  // made (a number that is not a power of two from 2 to
  // Structures::kLargestBoardNumber, a position, rotation or velocity that
  // is not finite) is dropped with a warning and the rest loads.
  static std::optional<Structures::GameData> Deserialize(std::string_view text, std::string* error = nullptr);
  static std::optional<Structures::GameData> Deserialize(std::string_view text, std::string* error, const Rules& rules);
};

}  // namespace Brenvo::Data
