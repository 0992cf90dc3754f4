/*
 * Gives each thread its own set of the hub's events, so subscribing and raising have to happen on
 * the same thread for a handler to be called.
 */
#include "TaskSystem/Demo/DemoEvents.h"

namespace TaskSystem::Demo {

thread_local engine::Event<glm::vec3> DemoEvents::OnHit;
thread_local engine::Event<> DemoEvents::OnLootCall;
thread_local engine::Event<> DemoEvents::OnResourcesCollected;
thread_local engine::Event<const std::string&> DemoEvents::OnCurrencyCollected;
thread_local engine::Event<> DemoEvents::OnGoldCollected;
thread_local engine::Event<> DemoEvents::OnLogCollected;
thread_local engine::Event<> DemoEvents::OnStoneCollected;
thread_local engine::Event<> DemoEvents::OnPumpkinCollected;

}  // namespace TaskSystem::Demo
