#pragma once
// A palm with coconuts, chopped with the axe: 4 swings, 2 resources each, back after 25 s.
#include "TaskSystem/Demo/CollectibleBase.h"

namespace TaskSystem::Demo {

class CoconutTree : public CollectibleBase {
 public:
  void InheritStats() override;
  void TriggerTool() override;
  void HideTool() override;
  const char* Kind() const override { return "CoconutTree"; }
};

}  // namespace TaskSystem::Demo
