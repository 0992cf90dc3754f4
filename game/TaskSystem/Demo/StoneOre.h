#pragma once
// A grey ore, mined with the pickaxe: 5 swings, 2 resources each, back after 25 s.
#include "TaskSystem/Demo/CollectibleBase.h"

namespace TaskSystem::Demo {

class StoneOre : public CollectibleBase {
 public:
  void InheritStats() override;
  void TriggerTool() override;
  void HideTool() override;
  const char* Kind() const override { return "StoneOre"; }
};

}  // namespace TaskSystem::Demo
