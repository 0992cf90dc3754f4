#pragma once
// Gold from gold packs. Gold is a single whole number under the preference
// "gold"; other parts of the game read and write that key directly, so
// SetGold always starts from the stored value.
#include "engine/core/component.h"

class Economy : public engine::Component {
 public:
  static thread_local int gold;            // the last total SetGold wrote
  static thread_local Economy* instance;   // the first Economy created; later ones do not replace it

  void Awake() override;
  void OnDestroy() override;

  // Adds `goldValue` (may be negative) to the stored gold and stores the sum.
  void SetGold(int goldValue);
};
