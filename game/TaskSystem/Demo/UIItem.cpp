/*
 * Reads the count afresh on each call and stores it even without a label; with no registry it is
 * 0.
 */
#include "TaskSystem/Demo/UIItem.h"

#include <fmt/format.h>

#include "TaskSystem/RewardManager.h"
#include "engine/ui/text.h"

namespace TaskSystem::Demo {

void UIItem::UpdateCurrentValue() {
  desiredValue = RewardManager::Instance ? RewardManager::Instance->CurrentCount(currency) : 0;
  if (!currencyTmp) return;
  // The longest 64-bit value takes 20 characters with its sign, so nothing is cut off.
  char digits[24];
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", desiredValue);
  currencyTmp->SetText(std::string_view(digits, end.size));
}

}  // namespace TaskSystem::Demo
