/*
 * Each tool override runs the base class's step first and then the collector's axe call; when the
 * handle yields no collector, only the base step happens.
 */
#include "TaskSystem/Demo/SoloPumpkin.h"

#include "TaskSystem/Demo/Collector.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

SoloPumpkin::SoloPumpkin() { SetStats(3, 2, 25); }

void SoloPumpkin::TriggerTool() {
  CollectibleBase::TriggerTool();
  if (Demo::Collector* collector = Collector.Get()) collector->AxeMovement();
}

void SoloPumpkin::HideTool() {
  CollectibleBase::HideTool();
  if (Demo::Collector* collector = Collector.Get()) collector->StopAxe();
}

}  // namespace TaskSystem::Demo
