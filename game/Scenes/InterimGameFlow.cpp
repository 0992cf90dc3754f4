#include "Scenes/InterimGameFlow.h"

#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Truck.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/core/runtime.h"

namespace Brenvo::Scenes {

using Managers::EventManager;
using Managers::GameState;

void InterimGameFlow::StartLevel() { EventManager::Raise(GameState::InGame); }

void InterimGameFlow::RetryLevel() {
  if (!game_) return;
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  game_->GameData = game_->ResetAllData();
  game_->InıtGameEl();
}

void InterimGameFlow::ContinueAfterTutorial() {
  if (!game_) return;
  EventManager::Raise(GameState::Menu);
  game_->GameData = game_->ResetAllData();
  // Until there is a hub to come back through, the next level is set up
  // here: its task and the shooter's cube, behind the loading screen.
  game_->InıtGameEl();
}

void InterimGameFlow::NextLevel() {
  if (!game_) return;
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // The hub would bring the truck back; without one, it comes back here.
  if (auto* pyramid = Gameplay::Pyramid::PyramidManager::Instance; pyramid && pyramid->truck) pyramid->truck->BasePosition();
  game_->InıtGameEl();
}

void InterimGameFlow::ReturnToHub() { runtime().LoadScene(0); }
void InterimGameFlow::OpenIsland() { runtime().LoadScene(2); }

}  // namespace Brenvo::Scenes
