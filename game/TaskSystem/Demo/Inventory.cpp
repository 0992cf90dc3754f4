/*
 * Publishes the point that woke last on this thread; an older one being destroyed leaves it alone.
 */
#include "TaskSystem/Demo/Inventory.h"

namespace TaskSystem::Demo {

thread_local Inventory* Inventory::Instance = nullptr;

void Inventory::Awake() { Instance = this; }

void Inventory::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace TaskSystem::Demo
