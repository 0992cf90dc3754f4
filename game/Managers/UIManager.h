#pragma once
// Shows the screens of the current game state and keeps the task row of the
// top panel: one image per required cube, a mark when it is delivered and a
// small image that flies from the delivered cube to it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Gameplay/Cube/FruitType.h"
#include "Managers/GameState.h"
#include "UI/UIs/CardUI.h"
#include "UI/UIs/EconomyUI.h"
#include "UI/UIs/FailUI.h"
#include "UI/UIs/InGameUI.h"
#include "UI/UIs/LevelFailed.h"
#include "UI/UIs/LevenEnd.h"
#include "UI/UIs/LoadingUI.h"
#include "UI/UIs/MenuUI.h"
#include "UI/UIs/TopPanel.h"
#include "UI/UIs/WinUI.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace Brenvo::Interfaces {
class IGameFlow;
}

// The component on each task image.
class taskData : public engine::Component {
 public:
  Brenvo::Gameplay::Cube::FruitType myFruitType = Brenvo::Gameplay::Cube::FruitType::Apple;
  int number = 0;
  engine::GameObject* completeImage = nullptr;
  engine::GameObject* icon = nullptr;
  engine::ui::Text* numberLabel = nullptr;  // made the first time the tile shows a number without an icon
};

namespace Brenvo::Managers {

class GameManager;
class LevelManager;

class UIManager : public engine::Component {
 public:
  // The layouts the screens are built from at creation. Change them before
  // the object wakes (while it is inactive); later changes do nothing.
  UI::UIs::TopPanelDef topPanelDef;
  UI::UIs::MenuUIDef menuDef;
  UI::UIs::InGameUIDef inGameDef;
  UI::UIs::WinUIDef winDef;
  UI::UIs::FailUIDef failDef;
  LevenEndDef levelEndDef;
  LevelFailedDef levelFailedDef;
  UI::UIs::LoadingUIDef loadingDef;
  UI::UIs::EconomyUIDef economyDef;
  UI::UIs::CardUIDef cardDef;

  // The state screens in switching order.
  std::vector<UI::UIBase*> stateUis;
  UI::UIs::MenuUI* menuUI = nullptr;
  UI::UIs::InGameUI* inGameUI = nullptr;
  UI::UIs::WinUI* winUI = nullptr;
  UI::UIs::FailUI* failUI = nullptr;
  UI::UIs::LoadingUI* loadingUI = nullptr;
  UI::UIs::EconomyUI* economyUI = nullptr;
  UI::UIs::CardUI* cardUI = nullptr;
  ::LevenEnd* levenEnd = nullptr;
  ::LevelFailed* levelFailedUI = nullptr;
  engine::ui::Text *numberOfMoves = nullptr, *goldText = nullptr, *playerLvl = nullptr;
  engine::GameObject *LevelEnding = nullptr, *levelFailed = nullptr, *topMainPanel = nullptr, *spawnCanvas = nullptr;
  engine::GameObject* taskImagePrefab = nullptr;  // the panel holding the task images

  void Awake() override;
  // Hands over what the screens use: the flow their buttons call, the game
  // manager (the reached level for the level end) and the level manager (the
  // current level when play starts). Called once the scene is built, before
  // the first frame; any of them may be null (buttons then do nothing beyond
  // closing their own panel). Through the game manager the settings panel
  // gets the player's switches, the currency display its balances, the
  // haptics and the sounds.
  void SetCollaborators(Interfaces::IGameFlow* flow, GameManager* game, LevelManager* levels);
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
  // The level number the player sees: the save's, else the level list's
  // (0 with neither).
  int PlayerLevel() const;
  void SetTaskPanelVisible(bool visible);
  // Opens the level-end panel; what the level earned flies from it to the
  // currency counters, which count up to the balances.
  void ShowLevelEnd();
  // Opens the out-of-moves panel, unless another end screen is up.
  void ShowOutOfMoves();
  // Whether the screens last switched to the win or the fail screen.
  bool EndStateScreenShown() const { return endStateShown_; }

  // Names of the task images and whether each is marked delivered, for dumps.
  struct TaskImageState {
    int number;
    Gameplay::Cube::FruitType fruit;
    bool completed;
  };
  std::vector<TaskImageState> TaskImages() const;

 private:
  void Build();
  void InitializeEconomy();
  void ShowLevelEarnings();
  engine::Routine ChangeLater(GameState state);
  void MoveFruitImage(taskData& image, const glm::vec3& screenPosition);
  // The tile behind each task image takes its number's colour, as the cubes do.
  void PaintTaskTiles();
  glm::vec4 NumberColor(int number) const;
  taskData* BuildTaskTile();
  std::vector<taskData*> taskImages_;
  // Every tile made so far, in the panel's child order: the task's tiles are
  // the first ones; a new task shows them again instead of building its own.
  std::vector<taskData*> taskTiles_;
  static constexpr int kTaskTilesPrepared = 6;
  // The fruit images that fly to a delivered task's tile, hidden between flights.
  std::vector<engine::GameObject*> idleFlyers_;
  Interfaces::IGameFlow* flow_ = nullptr;
  GameManager* game_ = nullptr;
  LevelManager* levels_ = nullptr;
  engine::Subscription stateSubscription_;
  engine::Subscription currencySubscription_;
  engine::Subscription paletteSubscription_;
  bool built_ = false;
  bool endStateShown_ = false;
};

}  // namespace Brenvo::Managers
