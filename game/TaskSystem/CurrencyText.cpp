/*
 * Looks up the currency's amount in the registry and writes it to the label, doing nothing while
 * either is absent.
 */
#include "TaskSystem/CurrencyText.h"

#include <fmt/format.h>

#include "TaskSystem/RewardManager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

engine::ui::Text* CurrencyText::CurrencyTmp() {
  if (!_currencyTmp) _currencyTmp = gameObject().GetComponent<engine::ui::Text>();
  return _currencyTmp;
}

void CurrencyText::UpdateCurrency() {
  engine::ui::Text* label = CurrencyTmp();
  const auto* registry = TaskSystem::RewardManager::Instance;
  if (!label || !registry) return;
  char digits[24];
  // A 64-bit number needs at most 20 characters, so it fits; the text isn't terminated, hence the
  // explicit length.
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", registry->CurrentCount(CurrencyType));
  label->SetText(std::string_view(digits, end.size));
}

void CurrencyText::Start() {
  if (auto* registry = TaskSystem::RewardManager::Instance) registry->AddUpdater(this);
  UpdateCurrency();
}
