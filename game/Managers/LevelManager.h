#pragma once
// The ordered levels, which one comes next (kept in the preference store),
// building the level from pooled copies whenever the game returns to Menu,
// the money and gems earned in the level, and the pyramid tasks.
#include <vector>

#include "Data/Level.h"
#include "Data/PyramidTask.h"
#include "Data/GameState.h"
#include "Interfaces/ILevelPieces.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Brenvo::Gameplay::Player {
class PlayerController;
}
namespace Brenvo::Gameplay::Pyramid {
class PyramidManager;
}

namespace Brenvo::Managers {

class CubeManager;
class EconomyManager;
class PoolManager;

class LevelManager : public engine::Component, public Interfaces::ILevelPieces {
 public:
  // In play order. Taken, with repeatLastLevels, from the authored assets at
  // creation when left empty.
  std::vector<Data::Level> levels;
  // The level being played; points into `levels` (which must not change
  // while a level is built), null before the first build.
  const Data::Level* currentLevel = nullptr;
  // 0 loops all levels after the last; n > 0 loops the last n.
  int repeatLastLevels = 0;
  // Objects in use, lent by the pool, in lending order.
  std::vector<engine::Handle<engine::GameObject>> currentObjects;
  bool manualCreation = false;
  int manualLevelID = 0;
  int earnedMoneyInLevel = 0;
  int earnedGemInLevel = 0;
  // The shooter; it registers itself when enabled and clears this when disabled.
  Gameplay::Player::PlayerController* currentPlayer = nullptr;
  // The level's pieces as they see them.
  Gameplay::Player::PlayerController* CurrentPlayer() const override { return currentPlayer; }
  void SetCurrentPlayer(Gameplay::Player::PlayerController* player) override { currentPlayer = player; }
  // The pyramid of the level in place (it registers when lent), or null
  // while it is back in the pool.
  Gameplay::Pyramid::PyramidManager* CurrentPyramid() const override;
  void SetCurrentPyramid(Gameplay::Pyramid::PyramidManager* pyramid) override;
  engine::GameObject* LevelParent() const override { return levelParent(); }
  const std::vector<Data::PyramidTask>& Tasks() const override { return tasks; }
  // One task per level, in level order. Taken from the assets when left empty.
  std::vector<Data::PyramidTask> tasks;

  void Awake() override;

  // Subscribes to the state event. Creates the level parent (a child of
  // this object) when none was set.
  void Initialize();
  // Win: LevelSucceeded. InGame: earnings reset. Menu: earnings reset,
  // progression reloaded, level built. Fail: nothing.
  void OnStateChanged(GameState state);
  // CurrentLevel and the level index from the preference store.
  void GetLevelProgression();
  // Returns every lent object and builds the next level.
  void CreateLevel();
  void SetLevel(const Data::Level& level);
  // The level at `orderIndex`, or, past the end of the list, the first level
  // of the looped range (and the index moves there). Null only when there
  // are no levels.
  const Data::Level* GetLevelByOrder(int orderIndex);
  // The first level with that levelID, or null.
  const Data::Level* GetLevelById(int levelId) const;
  // Returns every object in currentObjects to the pool.
  void ClearLevel();
  // Pays the level's earnings and stores the next level.
  void LevelSucceeded();
  // The next Menu builds the level with that levelID (when there is one).
  void PlaySpecificLevel(int id);

  // The level number shown to the player, from 1.
  int CurrentLevel() const { return currentLevelNumber_; }
  void SetCurrentLevel(int level) { currentLevelNumber_ = level; }
  // Index into `levels` of the level to play.
  int currentLevelId() const { return _currentLevelId; }
  bool levelCleared() const { return _levelCleared; }

  engine::GameObject* levelParent() const { return levelParent_.Get(); }
  void SetLevelParent(engine::GameObject* parent) { levelParent_ = parent; }
  // Found on this object at creation; set them when the managers live apart.
  void SetPoolManager(PoolManager* pool);
  void SetEconomyManager(EconomyManager* economy);

 private:
  int _currentLevelId = 0;
  bool _levelCleared = false;
  int currentLevelNumber_ = 1;
  engine::Handle<engine::GameObject> levelParent_;
  engine::Handle<PoolManager> pool_;
  engine::Handle<EconomyManager> economy_;
  engine::Handle<CubeManager> cubes_;
  engine::Handle<Gameplay::Pyramid::PyramidManager> pyramid_;
  std::vector<engine::Handle<engine::GameObject>> clearScratch_;  // reused by ClearLevel
  engine::Subscription stateSubscription_;
};

}  // namespace Brenvo::Managers
