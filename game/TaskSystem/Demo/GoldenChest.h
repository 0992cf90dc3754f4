#pragma once
// A golden chest, opened with the pickaxe: 6 swings, 2 resources each; once broken it goes away for good.
#include "TaskSystem/Demo/CollectibleBase.h"

namespace TaskSystem::Demo {

class GoldenChest : public CollectibleBase {
 public:
  void InheritStats() override;
  void TriggerTool() override;
  void HideTool() override;
  const char* Kind() const override { return "GoldenChest"; }
  void OnFinalHit() override;
};

}  // namespace TaskSystem::Demo
