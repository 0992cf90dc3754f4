#pragma once
// The pyramid's tasks, one per level, authored in assets/data/tasks.json.
#include <string>
#include <vector>

#include "Data/FruitType.h"

namespace Brenvo::Data {

// What one fruit asks for. Each element of taskList is one task entry: a
// cube of that number and fruit to deliver.
struct FruitRequirement {
  Gameplay::Cube::FruitType fruitType = Gameplay::Cube::FruitType::Apple;
  int requiredAmount = 0;            // kept with the record; no rule reads it
  std::vector<int> taskList;         // numbers to deliver, powers of two 2..128
  std::vector<int> cubeNumberRange;  // numbers new shooter cubes of this fruit are drawn from

  FruitRequirement() = default;
  FruitRequirement(Gameplay::Cube::FruitType type, int amount, std::vector<int> tasks, std::vector<int> cubeRange);
};

struct PyramidTask {
  // Display cubes on the pyramid; a task has at most this many entries.
  static constexpr int kTaskCubeCount = 6;
  // Task numbers the display cubes can show.
  static constexpr int kSmallestTaskNumber = 2;
  static constexpr int kLargestTaskNumber = 128;
  // Shooter numbers: the cube colour table goes up to 4096.
  static constexpr int kLargestCubeNumber = 4096;

  int maxCubeCount = 0;   // board cubes at which the pyramid reaches full anger
  int numberOfMoves = 0;  // shots allowed
  std::vector<FruitRequirement> requirements;

  // Entries over all requirements.
  int EntryCount() const;

  // The task of the main tutorial: one apple 4, 10 moves, shooter apples of 2.
  static PyramidTask Tutorial();

  // Reads and validates the task list (in level order). Throws
  // engine::AssetError naming the file, the task ("task N", counted from 1)
  // and the field: no tasks, no requirements, an empty taskList or
  // cubeNumberRange, a task number that is not a power of two from 2 to 128,
  // a shooter number that is not a power of two from 2 to 4096, more entries
  // than display cubes, moves or capacity below 1, an unknown fruit.
  static std::vector<PyramidTask> LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
