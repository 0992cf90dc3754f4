#include "TaskSystem/Demo/DemoEvents.h"

namespace TaskSystem::Demo {

engine::Event<glm::vec3> DemoEvents::OnHit;
engine::Event<> DemoEvents::OnLootCall;
engine::Event<> DemoEvents::OnResourcesCollected;
engine::Event<const std::string&> DemoEvents::OnCurrencyCollected;
engine::Event<> DemoEvents::OnGoldCollected;
engine::Event<> DemoEvents::OnLogCollected;
engine::Event<> DemoEvents::OnStoneCollected;
engine::Event<> DemoEvents::OnPumpkinCollected;

}  // namespace TaskSystem::Demo
