#pragma once
// The currency store: one balance per currency in play, each kept in the
// preference store under its type's name followed by "Amount".
#include <map>
#include <string>
#include <vector>

#include "Data/Currency.h"
#include "Data/CurrencyType.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Managers {

class EconomyManager : public engine::Component {
 public:
  // The currencies in play, in display order; each type at most once.
  // Taken from the authored assets at creation when left empty.
  std::vector<Data::Currency> currencies;
  // Current balances; filled by Initialize, only for the types of `currencies`.
  std::map<Data::CurrencyType, int> CurrencyAmounts;

  // Raised with (type, previous, current) wherever the currency display must
  // show a balance: once per currency by Initialize (previous == current), by
  // EarnCurrency when asked to, and by every ForegoCurrency. Handlers run on
  // the main thread and may read CurrencyAmounts, which already holds
  // `current`.
  engine::Event<Data::CurrencyType, int, int> OnCurrencyChanged;

  void Awake() override;

  // Reads the stored balances (0 when none). Called once at start-up, before
  // anything reads a balance.
  void Initialize();
  // Adds `amount` and stores the balance. A type that is not in play is a
  // logged warning and changes nothing.
  void EarnCurrency(Data::CurrencyType currencyType, int amount, bool updateDisplay);
  // Spends `amount` when the balance covers it; otherwise the balance stays.
  // The display is told in both cases.
  void ForegoCurrency(Data::CurrencyType currencyType, int amount);
  // Whether the balance covers `amount` (false for a type not in play).
  bool CheckForCurrency(Data::CurrencyType currencyType, int amount) const;

  // The preference key of a balance: "MoneyAmount", "DiamondAmount".
  static std::string AmountKey(Data::CurrencyType currencyType);

 private:
  int* Balance(Data::CurrencyType currencyType, const char* operation);
};

}  // namespace Brenvo::Managers
