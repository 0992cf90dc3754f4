#pragma once
// The volume beyond the board's edge: a cube falling in ends the run.
#include "Data/TemplateId.h"
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace Brenvo::Gameplay {

class FailTrigger : public engine::Component, public Interfaces::ILinked {
 public:
  static constexpr int kFallEffectId = Data::TemplateId::FallSplash;
  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void OnTriggerEnter(const engine::Collision& collision) override;

 private:
  Interfaces::GameplayLinks links_;
};

}  // namespace Brenvo::Gameplay
