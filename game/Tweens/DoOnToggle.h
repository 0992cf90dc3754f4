#pragma once
// Runs its actions when its object is enabled and when it is disabled.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Actions {

class DoOnToggle : public engine::Component {
 public:
  engine::Event<> DoOnEnable;
  engine::Event<> DoOnDisable;

  void OnEnable() override { DoOnEnable.Raise(); }
  void OnDisable() override { DoOnDisable.Raise(); }
};

}  // namespace Brenvo::Actions
