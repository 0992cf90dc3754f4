/*
 * Each tool override runs the base class's step first, then starts or stops the collector's
 * pickaxe movement; without a collector the base step still runs.
 */
#include "TaskSystem/Demo/StoneOre.h"

#include "TaskSystem/Demo/Collector.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

void StoneOre::InheritStats() { SetStats(5, 2, 25); }

void StoneOre::TriggerTool() {
  CollectibleBase::TriggerTool();
  if (Demo::Collector* collector = Collector.Get()) collector->PickAxeMovement();
}

void StoneOre::HideTool() {
  CollectibleBase::HideTool();
  if (Demo::Collector* collector = Collector.Get()) collector->StopPickAxe();
}

}  // namespace TaskSystem::Demo
