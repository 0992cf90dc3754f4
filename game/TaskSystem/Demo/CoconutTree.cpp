/*
 * Adds the axe to the base class's work: the base starts or stops its routine first, then the
 * collector, if set, moves or stops the axe.
 */
#include "TaskSystem/Demo/CoconutTree.h"

#include "TaskSystem/Demo/Collector.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

void CoconutTree::InheritStats() { SetStats(4, 2, 25); }

void CoconutTree::TriggerTool() {
  CollectibleBase::TriggerTool();
  if (Demo::Collector* collector = Collector.Get()) collector->AxeMovement();
}

void CoconutTree::HideTool() {
  CollectibleBase::HideTool();
  if (Demo::Collector* collector = Collector.Get()) collector->StopAxe();
}

}  // namespace TaskSystem::Demo
