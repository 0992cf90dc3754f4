#pragma once
// Shows the screens of the current game state and keeps the task row of the
// top panel: one image per required cube, a mark when it is delivered and a
// small image that flies from the delivered cube to it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Gameplay/Cube/FruitType.h"
#include "Managers/GameState.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace Brenvo::UI {
class UIBase;
}

// The component on each task image.
class taskData : public engine::Component {
 public:
  Brenvo::Gameplay::Cube::FruitType myFruitType = Brenvo::Gameplay::Cube::FruitType::Apple;
  int number = 0;
  engine::GameObject* completeImage = nullptr;
};

namespace Brenvo::Managers {

class UIManager : public engine::Component {
 public:
  std::vector<UI::UIBase*> stateUis;
  UI::UIBase *menuUI = nullptr, *inGameUI = nullptr, *winUI = nullptr, *failUI = nullptr, *loadingUI = nullptr;
  engine::ui::Text *numberOfMoves = nullptr, *goldText = nullptr, *playerLvl = nullptr;
  engine::GameObject *LevelEnding = nullptr, *levelFailed = nullptr, *topMainPanel = nullptr, *spawnCanvas = nullptr;
  engine::GameObject* taskImagePrefab = nullptr;  // the panel holding the task images

  void Awake() override;
  void Initialize();
  void ChangeStateUI(GameState state);
  void Change(GameState state);
  void ActivateLoadingScreen();
  void HideLoadingScreen();
  void ClearTasks();
  void TaskUiSetup(int number, Gameplay::Cube::FruitType fruitType);
  // Marks the task image of the delivered entry (the last open one with that
  // fruit and number; else the last of that fruit); nothing, with a warning,
  // when the fruit has no task image.
  void CloseTaskImage(Gameplay::Cube::FruitType fruitType, const glm::vec3& screenPosition, int number = 0);

  void SetMovesText(int moves);
  void SetGoldText(int gold);
  void SetLevelText(int level);
  void SetTaskPanelVisible(bool visible);
  void ShowLevelEnd();
  void ShowOutOfMoves();

  // Names of the task images and whether each is marked delivered, for dumps.
  struct TaskImageState {
    int number;
    Gameplay::Cube::FruitType fruit;
    bool completed;
  };
  std::vector<TaskImageState> TaskImages() const;

 private:
  void Build();
  // A failed run starts over: fresh level, fresh progress (tutorial flags kept).
  void RestartRun();
  engine::Routine ChangeLater(GameState state);
  void MoveFruitImage(taskData& image, const glm::vec3& screenPosition);
  std::vector<taskData*> taskImages_;
  engine::ui::Text* levelEndTitle_ = nullptr;
  engine::Subscription stateSubscription_;
  bool built_ = false;
};

}  // namespace Brenvo::Managers
