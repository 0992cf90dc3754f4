#pragma once
// Returns its own pooled object to the pool `delay` seconds of game time
// after each activation (effects and texts that only live briefly).
// Deactivating the object earlier cancels the wait.
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace Brenvo::Gameplay {

class RepoolAfterDelay : public engine::Component, public Interfaces::ILinked {
 public:
  float delay = 1.0f;  // seconds of game time

  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void OnEnable() override;

 private:
  void Repool();
  Interfaces::GameplayLinks links_;
};

}  // namespace Brenvo::Gameplay
