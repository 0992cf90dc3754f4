#pragma once
// A resource worth a random 1 to 4 (the tuning's goldMin..goldMax) of its
// currency, drawn when it starts flying and announced that many times.
#include "TaskSystem/Demo/ResourceBase.h"

namespace TaskSystem::Demo {

class GoldResource : public ResourceBase {
 public:
  int goldMin = 1, goldMax = 4;  // both included

  void InvokeWithAmount() override;
  // Subscribes like every resource, then tilts its first child (the nugget)
  // to -45 degrees about the world's x axis.
  void OnEnable() override;
};

}  // namespace TaskSystem::Demo
