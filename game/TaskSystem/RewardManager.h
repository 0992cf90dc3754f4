#pragma once
// The island scene's currency registry. One per island scene, made first by
// the scene builder so that `Instance` is set before anyone else wakes.
//
// The registry belongs to its scene: each load of the island builds a new
// one from the authored currencies, whose ClearList starts with no labels
// and reads every amount from the save (the editor amount is the default).
// OnCurrencyChange outlives scene loads; its subscribers come and go with
// their components.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TaskSystem/Currency.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

class CurrencyText;

namespace TaskSystem {

class RewardManager : public engine::Component {
 public:
  // The live registry; null when no island scene is loaded.
  static thread_local RewardManager* Instance;
  // (name, new amount), raised after every change of an amount.
  static thread_local engine::Event<const std::string&, std::int64_t> OnCurrencyChange;

  std::vector<std::string> RewardList;  // names for the designer's tools; not read at run time
  std::vector<Currency> RewardData;     // the scene's currencies
  std::vector<engine::Handle<CurrencyText>> CurrencyTexts;  // labels registered since the scene loaded

  // The first currency with that name: its amount, 0 when there is none.
  std::int64_t CurrentCount(std::string_view currencyType) const;
  // Currency::Add on the first currency with that name; nothing when there is none.
  void Add(std::string_view currencyType, std::int64_t count);
  // True when some currency with that name holds at least `count`.
  bool IsEnough(std::string_view currencyType, std::int64_t count) const;
  void AddUpdater(CurrencyText* currencyUpdater);
  // Refreshes every registered label of `currencyType` (they read the amount themselves).
  void UpdateCurrency(std::string_view currencyType, std::int64_t amount);
  // The scene-load step: no labels, every amount read again from the file.
  void ClearList();
  // Every amount from the save, in list order; the current amount is the default.
  void LoadAmounts();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Subscription changed_;
};

}  // namespace TaskSystem
