#pragma once
// One row of the inventory panel: a currency's icon and amount.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

namespace TaskSystem::Demo {

class UIItem : public engine::Component {
 public:
  std::string currency;                    // the currency shown
  engine::ui::Text* currencyTmp = nullptr;  // the amount label (a child of the row)
  std::int64_t desiredValue = 0;           // the amount last read

  // Reads the amount from the registry and shows it as a plain decimal.
  void UpdateCurrentValue();
};

}  // namespace TaskSystem::Demo
