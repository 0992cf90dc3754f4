#pragma once
// The volume beyond the board's edge: a cube falling in ends the run.
#include "Data/TemplateId.h"
#include "engine/core/component.h"

namespace Brenvo::Gameplay {

class FailTrigger : public engine::Component {
 public:
  static constexpr int kFallEffectId = Data::TemplateId::FallSplash;
  void OnTriggerEnter(const engine::Collision& collision) override;
};

}  // namespace Brenvo::Gameplay
