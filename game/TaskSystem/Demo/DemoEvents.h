#pragma once
// The island's event hub. The events live for the whole run (one set per
// thread, so games run side by side on threads stay apart); components
// subscribe while enabled and let go when disabled.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"

namespace TaskSystem::Demo {

struct DemoEvents {
  // A swing landed: the tool's hit position. Every enabled collectible hears it.
  static thread_local engine::Event<glm::vec3> OnHit;
  // A resource's loot wait ran out unclaimed: every waiting resource flies.
  static thread_local engine::Event<> OnLootCall;
  // A resource reached the character (after its currency was credited).
  static thread_local engine::Event<> OnResourcesCollected;
  // A resource started its flight: one announcement of its currency.
  static thread_local engine::Event<const std::string&> OnCurrencyCollected;
  // Kept for the designer's tools; nothing raises or hears them.
  static thread_local engine::Event<> OnGoldCollected;
  static thread_local engine::Event<> OnLogCollected;
  static thread_local engine::Event<> OnStoneCollected;
  static thread_local engine::Event<> OnPumpkinCollected;
};

}  // namespace TaskSystem::Demo
