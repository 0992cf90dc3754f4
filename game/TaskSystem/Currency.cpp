/*
 * Changes, announces and stores one currency's amount under a cached key.
 */
#include "TaskSystem/Currency.h"

#include "TaskSystem/RewardManager.h"
#include "TaskSystem/Save/TaskSaver.h"

namespace TaskSystem {

const std::string& Currency::uniqueSaveKey() const {
  // The empty test matters for an unnamed currency, whose name equals the initial keyName_.
  if (key_.empty() || keyName_ != rewardType) {
    keyName_ = rewardType;
    key_ = rewardType + "_Save";
  }
  return key_;
}

void Currency::Add(std::int64_t count) {
  amount += count;
  RewardManager::OnCurrencyChange.Raise(rewardType, amount);
  Save();
}

void Currency::Save() const { Save::TaskSaver::SaveLong(uniqueSaveKey(), amount); }

// The present amount is the fallback when nothing is stored.
void Currency::Load() { amount = Save::TaskSaver::LoadLong(uniqueSaveKey(), amount); }

}  // namespace TaskSystem
