#include "Managers/GameFlow.h"

#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Truck.h"
#include "Managers/CardManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace Brenvo::Managers {

void GameFlow::SetCollaborators(GameManager* game, LevelManager* levels) {
  game_ = game;
  levels_ = levels;
}

void GameFlow::StartLevel() {
  EventManager::Raise(GameState::InGame);
  // An offer owed when the game started waited for play to begin; one the
  // menu closed is still owed.
  const auto* progress = game_ ? game_->Progress() : nullptr;
  const CardManager* cards = game_ ? game_->CardManager : nullptr;
  const bool owed = progress && progress->playedMainTutorial && !progress->tookCurrentBoost && cards &&
                    !cards->choosingCard;
  if (offerWaitsForPlay_ || (owed && game_->GameElementsInitialized())) BeginLevelTask();
}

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
  // The fresh run first: the menu that follows shows its level, the one play
  // then goes on with, not the tutorial's step past it.
  game_->GameData = game_->ResetAllData();
  EventManager::Raise(GameState::Menu);
  // Until there is a hub to come back through, the first real task and the
  // shooter's cube are set up here, behind the loading screen.
  game_->InitGameEl();
}

void GameFlow::BeginLevelTask() {
  offerWaitsForPlay_ = false;
  CardManager* cards = game_ ? game_->CardManager : nullptr;
  const auto* progress = game_ ? game_->Progress() : nullptr;
  if (cards && cards->choosingCard) return;  // the row is already up
  if (cards && progress && !progress->tookCurrentBoost) {
    // Over the menu the row would hide the start button: the offer opens
    // when play starts, and the task waits for it.
    if (game_->CurrentState() != GameState::InGame) {
      offerWaitsForPlay_ = true;
      return;
    }
    if (cards->CheckPlayerChosenCard()) return;
  }
  if (auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr) pyramid->DefineTask();
}

void GameFlow::TaskCompleted() {
  // The won level's card is owed from now on, saved with the level's end, so
  // that a quit before the next level does not lose it.
  if (auto* progress = game_ ? game_->Progress() : nullptr; progress && progress->playedMainTutorial)
    progress->tookCurrentBoost = false;
}

void GameFlow::NextLevel() {
  if (!game_) return;
  // With a hub, the next level is started from there, with energy.
  if (runtime().HasScene(kHubScene) && runtime().activeScene() != kHubScene) {
    HideGameWorld();
    runtime().LoadScene(kHubScene);
    return;
  }
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // The hub would bring the truck back; without one, it comes back here.
  if (auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr; pyramid && pyramid->truck) {
    pyramid->truck->BasePosition();
  }
  game_->InitGameEl();
}

void GameFlow::ReturnToHub() {
  // The pyramid's lasers clear the board while the player leaves.
  if (auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr) pyramid->KillAllCubes();
  // Menu rebuilds the level, InGame leaves it ready for the hub's play.
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // The world waits, hidden, as it was left; the hub's play sets it up again.
  if (runtime().HasScene(kHubScene)) HideGameWorld();
  Leave(kHubScene, warnedNoHub_, "hub");
}

void GameFlow::PlayFromHub() {
  if (game_) {
    ShowGameWorld();
    // Menu rebuilds the level, InGame starts play on it; the board and the
    // shooter's cube are set up behind the loading screen.
    EventManager::Raise(GameState::Menu);
    EventManager::Raise(GameState::InGame);
    if (auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr; pyramid && pyramid->truck) {
      pyramid->truck->BasePosition();
    }
    game_->InitGameEl();
  }
  runtime().LoadScene(kGameScene);
}

void GameFlow::HideGameWorld() {
  if (!game_ || !hidden_.empty()) return;
  for (engine::Transform* child : game_->transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    hidden_.emplace_back(&go);
  }
  for (auto& h : hidden_)
    if (engine::GameObject* go = h.Get()) go->SetActive(false);
}

void GameFlow::ShowGameWorld() {
  for (auto& h : hidden_)
    if (engine::GameObject* go = h.Get()) go->SetActive(true);
  hidden_.clear();
}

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
  // From the hub there is no level to go on to; the hub stays.
  if (runtime().activeScene() != kHubScene) NextLevel();
}

}  // namespace Brenvo::Managers
