#pragma once
// A pumpkin, chopped with the axe. It keeps the numbers set on it before it
// is enabled (the defaults below otherwise).
#include "TaskSystem/Demo/CollectibleBase.h"

namespace TaskSystem::Demo {

class SoloPumpkin : public CollectibleBase {
 public:
  SoloPumpkin();
  void InheritStats() override {}
  void TriggerTool() override;
  void HideTool() override;
  const char* Kind() const override { return "SoloPumpkin"; }
};

}  // namespace TaskSystem::Demo
