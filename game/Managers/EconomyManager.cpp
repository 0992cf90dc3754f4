/*
 * Keeps each currency's balance both in memory and in the preference store. Awake settles which
 * currencies are in play and Initialize loads their amounts; until then earning or spending finds
 * no balance and changes nothing. A change goes to the map first, then to the store, and the event
 * comes last, so handlers see the new balance.
 */
#include "Managers/EconomyManager.h"

#include "Data/GameAssets.h"
#include "Managers/DataManager.h"
#include "Util/Constants.h"
#include "engine/core/log.h"

namespace Brenvo::Managers {

void EconomyManager::Awake() {
  if (currencies.empty()) currencies = Data::GameAssets::Get().currencies;
}

std::string EconomyManager::AmountKey(Data::CurrencyType currencyType) {
  std::string key(Data::CurrencyTypeName(currencyType));
  key += Util::Constants::Words::AmountWord;
  return key;
}

void EconomyManager::Initialize() {
  for (const Data::Currency& currency : currencies) {
    const int amount = DataManager::GetData(AmountKey(currency.currencyType), 0);
    CurrencyAmounts[currency.currencyType] = amount;
    OnCurrencyChanged.Raise(currency.currencyType, amount, amount);
  }
}

// Uses find because operator[] would add a zero balance for a type not in play. The pointer leads
// straight into the map, so callers change the balance itself through it.
int* EconomyManager::Balance(Data::CurrencyType currencyType, const char* operation) {
  auto it = CurrencyAmounts.find(currencyType);
  if (it == CurrencyAmounts.end()) {
    engine::Log::Warning("{}: {} is not a currency in play; nothing changes", operation, Data::CurrencyTypeName(currencyType));
    return nullptr;
  }
  return &it->second;
}

void EconomyManager::EarnCurrency(Data::CurrencyType currencyType, int amount, bool updateDisplay) {
  int* balance = Balance(currencyType, "EarnCurrency");
  if (!balance) return;
  const int previous = *balance;
  *balance = previous + amount;
  DataManager::SetData(AmountKey(currencyType), *balance);
  if (updateDisplay) OnCurrencyChanged.Raise(currencyType, previous, *balance);
}

void EconomyManager::ForegoCurrency(Data::CurrencyType currencyType, int amount) {
  int* balance = Balance(currencyType, "ForegoCurrency");
  if (!balance) return;
  const int previous = *balance;
  // With 50 held, spending 100 would give -50, so 50 stays; spending 50 leaves exactly 0 and is
  // allowed.
  if (previous - amount >= 0) *balance = previous - amount;
  DataManager::SetData(AmountKey(currencyType), *balance);
  OnCurrencyChanged.Raise(currencyType, previous, *balance);
}

bool EconomyManager::CheckForCurrency(Data::CurrencyType currencyType, int amount) const {
  auto it = CurrencyAmounts.find(currencyType);
  return it != CurrencyAmounts.end() && it->second >= amount;
}

}  // namespace Brenvo::Managers
