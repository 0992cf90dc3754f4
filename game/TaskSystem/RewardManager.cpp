/*
 * Keeps the scene's currencies by name and passes changes on to their labels. Lookups walk
 * RewardData in list order, so a repeated name resolves to its first entry for reads and adds.
 * While the component is enabled, OnCurrencyChange leads to UpdateCurrency, which asks the
 * matching labels to redraw.
 */
#include "TaskSystem/RewardManager.h"

#include "TaskSystem/CurrencyText.h"
#include "TaskSystem/Save/TaskSaver.h"

namespace TaskSystem {

thread_local RewardManager* RewardManager::Instance = nullptr;
thread_local engine::Event<const std::string&, std::int64_t> RewardManager::OnCurrencyChange;

std::int64_t RewardManager::CurrentCount(std::string_view currencyType) const {
  for (const auto& c : RewardData)
    if (c.rewardType == currencyType) return c.CurrentCount();
  return 0;
}

void RewardManager::Add(std::string_view currencyType, std::int64_t count) {
  for (auto& c : RewardData)
    if (c.rewardType == currencyType) {
      c.Add(count);
      return;
    }
}

bool RewardManager::IsEnough(std::string_view currencyType, std::int64_t count) const {
  for (const auto& c : RewardData)
    if (c.rewardType == currencyType && c.IsEnough(count)) return true;
  return false;
}

void RewardManager::AddUpdater(CurrencyText* currencyUpdater) {
  if (currencyUpdater) CurrencyTexts.emplace_back(currencyUpdater);
}

void RewardManager::UpdateCurrency(std::string_view currencyType, std::int64_t /*amount*/) {
  // Labels are held by handle, so one that is gone yields null here and is skipped.
  for (const auto& handle : CurrencyTexts)
    if (CurrencyText* label = handle.Get(); label && label->CurrencyType == currencyType) label->UpdateCurrency();
}

void RewardManager::ClearList() {
  CurrencyTexts.clear();
  // Reload comes first: LoadAmounts would otherwise take values from the copy read earlier.
  Save::TaskSaver::Reload();
  LoadAmounts();
}

void RewardManager::LoadAmounts() {
  for (auto& c : RewardData) c.Load();
}

void RewardManager::Awake() { Instance = this; }

void RewardManager::OnEnable() {
  // The callback captures `this`, and the event outlives the component, so OnDisable has to
  // release it.
  changed_ = OnCurrencyChange.Subscribe([this](const std::string& name, std::int64_t amount) { UpdateCurrency(name, amount); });
}

void RewardManager::OnDisable() { changed_.Release(); }

void RewardManager::OnDestroy() {
  // A newer registry may already have taken Instance in its Awake; that one must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace TaskSystem
