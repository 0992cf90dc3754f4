#pragma once
// The island's event hub. The events live for the whole run; components
// subscribe while enabled and let go when disabled.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"

namespace TaskSystem::Demo {

struct DemoEvents {
  // A swing landed: the tool's hit position. Every enabled collectible hears it.
  static engine::Event<glm::vec3> OnHit;
  // A resource's loot wait ran out unclaimed: every waiting resource flies.
  static engine::Event<> OnLootCall;
  // A resource reached the character (after its currency was credited).
  static engine::Event<> OnResourcesCollected;
  // A resource started its flight: one announcement of its currency.
  static engine::Event<const std::string&> OnCurrencyCollected;
  // Kept for the designer's tools; nothing raises or hears them.
  static engine::Event<> OnGoldCollected;
  static engine::Event<> OnLogCollected;
  static engine::Event<> OnStoneCollected;
  static engine::Event<> OnPumpkinCollected;
};

}  // namespace TaskSystem::Demo
