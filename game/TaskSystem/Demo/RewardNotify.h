#pragma once
// One currency the announcer tells about: its icon and the count of
// announcements waiting for the next release.
#include <cstdint>
#include <string>

namespace TaskSystem::Demo {

struct RewardNotify {
  std::string currencyType;  // currency name
  std::string currencyIcon;  // sprite name
  std::int32_t amount = 0;
};

}  // namespace TaskSystem::Demo
