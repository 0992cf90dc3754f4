#include "Managers/GameFlow.h"

#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Truck.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

void GameFlow::SetCollaborators(GameManager* game, LevelManager* levels) {
  game_ = game;
  levels_ = levels;
}

void GameFlow::StartLevel() { EventManager::Raise(GameState::InGame); }

void GameFlow::RetryLevel() {
  if (!game_) return;
  // Menu rebuilds the level, InGame starts play on it.
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  game_->GameData = game_->ResetAllData();
  game_->InitGameEl();
}

void GameFlow::ContinueAfterTutorial() {
  if (!game_) return;
  EventManager::Raise(GameState::Menu);
  game_->GameData = game_->ResetAllData();
  // Until there is a hub to come back through, the first real task and the
  // shooter's cube are set up here, behind the loading screen.
  game_->InitGameEl();
}

void GameFlow::NextLevel() {
  if (!game_) return;
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // The hub would bring the truck back; without one, it comes back here.
  if (auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr; pyramid && pyramid->truck) {
    pyramid->truck->BasePosition();
  }
  game_->InitGameEl();
}

void GameFlow::ReturnToHub() { Leave(kHubScene, warnedNoHub_, "hub"); }

void GameFlow::OpenIsland() { Leave(kIslandScene, warnedNoIsland_, "island"); }

void GameFlow::Leave(int buildIndex, bool& warned, const char* sceneName) {
  if (runtime().HasScene(buildIndex)) {
    runtime().LoadScene(buildIndex);
    return;
  }
  if (!warned) {
    engine::Log::Warning("there is no {} scene yet (build index {}): the game goes on to the next level", sceneName,
                         buildIndex);
    warned = true;
  }
  NextLevel();
}

}  // namespace Brenvo::Managers
