/*
 * Layers the pickaxe over the base collectible's cycle: each override runs the base step first,
 * then its own.
 */
#include "TaskSystem/Demo/GoldenChest.h"

#include "TaskSystem/Demo/Collector.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

void GoldenChest::InheritStats() { SetStats(6, 2, 100); }

void GoldenChest::TriggerTool() {
  CollectibleBase::TriggerTool();
  // The collector sets this handle before it calls TriggerTool, and it can be empty by now.
  if (Demo::Collector* collector = Collector.Get()) collector->PickAxeMovement();
}

void GoldenChest::HideTool() {
  CollectibleBase::HideTool();
  if (Demo::Collector* collector = Collector.Get()) collector->StopPickAxe();
}

void GoldenChest::OnFinalHit() {
  CollectibleBase::OnFinalHit();
  // Deactivating itself ends its cycle: it never grows back.
  gameObject().SetActive(false);
}

}  // namespace TaskSystem::Demo
