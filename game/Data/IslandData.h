#pragma once
// The idle island's authored data (assets/data/island.json): its currencies
// with their starting amounts and icons, the inventory panel's rows, and the
// tuning of its resources, plants and notices.
#include <cstdint>
#include <string>
#include <vector>

namespace Brenvo::Data {

struct IslandCurrency {
  std::string rewardType;   // the currency's name, compared exactly
  std::int64_t amount = 0;  // the starting amount while nothing is saved
  std::string icon;         // sprite shown in the inventory and on notices
};

// Which currency each kind of thrown resource credits.
struct IslandResourceCredits {
  std::string log, stone, gold, pumpkin;
};

struct IslandResourceTuning {
  float lootWait = 4.0f;          // seconds on the ground before the loot call
  float flightFraction = 0.095f;  // share of the way covered per frame
  float creditDistance = 0.7f;    // distance to the character that credits
  float shrinkDuration = 0.1f;    // seconds of the final shrink
  int goldMin = 1, goldMax = 4;   // a gold resource's amount, both included
};

struct IslandPlantTuning {
  float minDelay = 3.0f, maxDelay = 4.5f;  // seconds before the pumpkin appears
  float initialScale = 2.0f;               // the pumpkin's grown scale
  float growTime = 0.2f;                   // seconds from 0 to that scale
  float dropRadius = 6.0f;                 // the pumpkin's drop ring
};

struct IslandNoticeTuning {
  float timeSpan = 1.0f;     // seconds between releases of the counts
  float baseHeight = 5.5f;   // notice n (from 1) sits baseHeight + n x spacing over the feet
  float spacing = 2.5f;      // between notices of one release
  float height = 1.6f;       // of one notice, world units
  float rise = 1.0f;         // units risen over `duration`
  float duration = 2.0f;     // life of a notice, seconds
  float fadeDelay = 1.0f;    // seconds before it starts to fade
  float fadeDuration = 1.0f; // seconds of the fade; gone when the notice is
};

struct IslandData {
  std::vector<IslandCurrency> currencies;  // in the registry's order
  std::vector<std::string> inventory;      // currency names, the panel's rows in order
  IslandResourceCredits credits;
  IslandResourceTuning resources;
  IslandPlantTuning plant;
  IslandNoticeTuning notices;

  const IslandCurrency* Find(std::string_view rewardType) const;

  // Reads and validates the file; throws engine::AssetError naming the file
  // and the field (a missing or mistyped member, a currency listed twice, an
  // inventory row or a range that makes no sense).
  static IslandData Load(const std::string& path);
};

}  // namespace Brenvo::Data
