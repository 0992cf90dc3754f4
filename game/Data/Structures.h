#pragma once
// The records of the save file. Field names are the file's member names.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Data/FruitType.h"
#include "Util/Extensions.h"

namespace Brenvo::Data {

struct Structures {
  using Float3 = Util::Extensions::Float3;

  // The largest number a board cube can carry: merges stop there, so a
  // doubled number always fits an int. Play from 4096-cube shooters on a
  // board of a few dozen cubes stays far below it.
  static constexpr std::int32_t kLargestBoardNumber = 1 << 20;

  // One cube lying on the board.
  struct GroundedCubeData {
    std::int32_t number = 0;
    Float3 Position;
    Float3 Rotation;  // Euler angles, degrees
    bool isRainbow = false;  // always written false, never read back
    Float3 RigidbodyVelocity;
    Float3 RigidbodyAngularVelocity;
    Gameplay::Cube::FruitType fruitType = Gameplay::Cube::FruitType::Apple;
    bool operator==(const GroundedCubeData&) const = default;
  };

  // Boost id to count, in the order the ids were added (the boost list's order).
  using BoostCounts = std::vector<std::pair<std::int32_t, std::int32_t>>;

  struct PlayerData {
    std::int32_t currentLevel = 1;
    std::int32_t currentRound = 0;
    BoostCounts collectedBoostsIds;
    bool playedMainTutorial = false;
    bool playedHandPushTutorial = false;
    bool tookCurrentBoost = true;
    bool operator==(const PlayerData&) const = default;

    // Count for a boost id; nothing when the id is not in the map.
    std::optional<std::int32_t> BoostCount(std::int32_t id) const {
      for (const auto& [k, v] : collectedBoostsIds)
        if (k == id) return v;
      return std::nullopt;
    }
    std::int32_t* BoostCountSlot(std::int32_t id) {
      for (auto& [k, v] : collectedBoostsIds)
        if (k == id) return &v;
      return nullptr;
    }
  };

  struct GameData {
    std::vector<GroundedCubeData> groundedCubeData;
    std::optional<PlayerData> playerData;  // a loaded file without one is unusable
  };
};

}  // namespace Brenvo::Data
