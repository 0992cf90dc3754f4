#pragma once
// One island currency: a free-form name chosen by the designer and a 64-bit
// amount. Stored in the island's save file under `uniqueSaveKey()`.
#include <cstdint>
#include <string>

namespace TaskSystem {

class Currency {
 public:
  std::string rewardType;   // the name; compared exactly, case included
  std::int64_t amount = 0;  // the editor value is the start while nothing is saved

  Currency() = default;
  Currency(std::string type, std::int64_t startAmount) : rewardType(std::move(type)), amount(startAmount) {}

  // rewardType followed by "_Save"; made again only when the name changes.
  const std::string& uniqueSaveKey() const;

  std::int64_t CurrentCount() const { return amount; }
  bool IsEnough(std::int64_t count) const { return amount - count >= 0; }
  // Adds any signed count (no lower bound), raises
  // RewardManager::OnCurrencyChange with the new amount, then stores it.
  void Add(std::int64_t count);
  void Save() const;
  void Load();

 private:
  mutable std::string keyName_, key_;
};

}  // namespace TaskSystem
