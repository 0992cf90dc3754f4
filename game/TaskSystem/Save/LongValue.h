#pragma once
// One stored value of the island's save file.
#include <cstdint>
#include <string>

namespace TaskSystem::Save {

struct LongValue {
  std::string key;
  std::int64_t value = 0;
};

}  // namespace TaskSystem::Save
