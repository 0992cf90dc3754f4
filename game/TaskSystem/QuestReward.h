#pragma once
// A reward as the designer describes it: a currency, its icon and an amount,
// optionally tied to a level. Authored data; nothing reads it at run time.
#include <cstdint>
#include <string>

struct QuestReward {
  std::string reward;      // currency name
  std::string rewardIcon;  // sprite name
  std::int64_t rewardAmount = 0;
  bool hasLevel = false;
  std::int32_t level = 0;
};
