#pragma once
// Every authored data file, read and validated once at start into typed
// records. Run-time code reads these records, never the JSON.
#include <string>
#include <vector>

#include "Data/Boost.h"
#include "Data/Currency.h"
#include "Data/IslandData.h"
#include "Data/Level.h"
#include "Data/PyramidTask.h"
#include "Data/Sounds.h"
#include "Data/Sprites.h"
#include "Data/TutorialData.h"

namespace Brenvo::Data {

class GameAssets {
 public:
  // Loads everything under `assetDir` (the folder holding data/). Throws
  // engine::AssetError naming the file and the field on the first problem.
  static void Load(const std::string& assetDir);
  static bool IsLoaded();
  // The loaded assets; loads from the built-in asset folder on first use.
  static const GameAssets& Get();
  static const std::string& Directory();

  std::vector<Boost> boosts;
  std::vector<TutorialData> tutorials;
  std::vector<Currency> currencies;  // in display order
  std::vector<Level> levels;         // in play order
  int repeatLastLevels = 0;          // 0 loops all levels; n > 0 the last n
  std::vector<PyramidTask> tasks;    // one per level, in level order
  Sounds sounds;                     // named sound table
  Sprites sprites;                   // named sprites (the settings toggles)
  IslandData island;                 // the idle island's currencies and tuning

  const TutorialData* FindTutorial(std::string_view name) const;
};

}  // namespace Brenvo::Data
