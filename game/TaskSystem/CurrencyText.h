#pragma once
// A label showing one island currency's amount as a plain decimal integer.
// It registers with the scene's registry at its start and is refreshed by
// every change of its currency from then on.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class CurrencyText : public engine::Component {
 public:
  std::string CurrencyType;  // the currency to show

  // The label on the same object, looked up on first use and then kept.
  engine::ui::Text* CurrencyTmp();
  void UpdateCurrency();

  void Start() override;

 private:
  engine::ui::Text* _currencyTmp = nullptr;
};
