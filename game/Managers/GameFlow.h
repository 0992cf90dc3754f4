#pragma once
// The game flow: the one place that runs the sequences moving the game
// between states and scenes. It sits on the game root beside the game
// manager and is handed its collaborators when the scene is built.
#include <vector>

#include "Interfaces/IGameFlow.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {

class GameManager;
class LevelManager;

class GameFlow : public engine::Component, public Interfaces::IGameFlow {
 public:
  static constexpr int kHubScene = 0;
  static constexpr int kGameScene = 1;
  static constexpr int kIslandScene = 2;

  // Null collaborators make the commands that need them do nothing.
  void SetCollaborators(GameManager* game, LevelManager* levels);

  void StartLevel() override;
  void RetryLevel() override;
  void ContinueAfterTutorial() override;
  void NextLevel() override;
  void ReturnToHub() override;
  void OpenIsland() override;
  // Without a game manager (the first start in the hub) only the game scene
  // is loaded; its game manager sets itself up.
  void PlayFromHub() override;
  void TaskCompleted() override;

  // Where a level's play begins, once its board is in place: a won level
  // earned a card offer, and an offer not yet taken (also one a quit
  // interrupted) opens before the task, whose definition then waits for the
  // choice; otherwise the task is defined at once.
  void BeginLevelTask();

 private:
  // Loads `buildIndex` when that scene exists; until then the game stays in
  // its scene and goes on to the next level (said once per scene).
  void Leave(int buildIndex, bool& warned, const char* sceneName);
  // The game root survives scene loads; in the hub its world (level, camera,
  // light, screens) must not show. Hiding remembers what was shown.
  void HideGameWorld();
  void ShowGameWorld();

  std::vector<engine::Handle<engine::GameObject>> hidden_;

  GameManager* game_ = nullptr;
  LevelManager* levels_ = nullptr;
  bool offerWaitsForPlay_ = false;
  bool warnedNoHub_ = false;
  bool warnedNoIsland_ = false;
};

}  // namespace Brenvo::Managers
