/*
 * Turns the stored level index into a built level and moves that index on after a win. State
 * events drive it once Initialize has subscribed: Menu reads the progression, returns the old
 * objects to the pool and lends new ones, InGame zeroes the earnings, and Win pays them and stores
 * the next index. The index may run past the end of the list; it is folded back when the next
 * level is looked up, not when it is stored.
 */
#include "Managers/LevelManager.h"

#include "Data/GameAssets.h"
#include "Data/Object/OCubeData.h"
#include "Data/Object/OCustomData.h"
#include "Data/Object/OPrefabInfo.h"
#include "Data/Object/OTransformData.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CubeManager.h"
#include "Managers/DataManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/EventManager.h"
#include "Managers/PoolManager.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

using Util::Constants;

void LevelManager::Awake() {
  const Data::GameAssets& assets = Data::GameAssets::Get();
  // Lists filled beforehand are kept. The loop length is taken only together with the asset
  // levels, so a preset list also keeps its own repeatLastLevels.
  if (levels.empty()) {
    levels = assets.levels;
    repeatLastLevels = assets.repeatLastLevels;
  }
  if (tasks.empty()) tasks = assets.tasks;
  if (!pool_) pool_ = gameObject().GetComponent<PoolManager>();
  if (!economy_) economy_ = gameObject().GetComponent<EconomyManager>();
  if (!cubes_) cubes_ = gameObject().GetComponent<CubeManager>();
}

// A manager set here stays in use, because the lookups in Awake and Initialize run only while the
// handle is empty.
void LevelManager::SetPoolManager(PoolManager* pool) { pool_ = pool; }
void LevelManager::SetEconomyManager(EconomyManager* economy) { economy_ = economy; }

void LevelManager::Initialize() {
  // The managers may have been added after this one woke.
  if (!pool_) pool_ = gameObject().GetComponent<PoolManager>();
  if (!economy_) economy_ = gameObject().GetComponent<EconomyManager>();
  if (!levelParent_) {
    levelParent_ = runtime().CreateObject("Level", &gameObject());
    // First child: leaving for the hub hides the game manager's first child,
    // which must be the level, not the idle pool.
    levelParent_->transform().SetSiblingIndex(0);
  }
  // Room for a level's objects and a board full of cubes: lending never
  // reallocates in play.
  currentObjects.reserve(256);
  clearScratch_.reserve(256);
  levelParent_->transform().ReserveChildren(256);
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
}

void LevelManager::OnStateChanged(GameState state) {
  switch (state) {
    case GameState::Win:
      LevelSucceeded();
      break;
    case GameState::InGame:
      earnedMoneyInLevel = 0;
      earnedGemInLevel = 0;
      break;
    case GameState::Menu:
      earnedMoneyInLevel = 0;
      earnedGemInLevel = 0;
      // Must run before CreateLevel, which picks the level by the index loaded here. After a win
      // that is the index just stored; after a fail it is unchanged, so the same level is built
      // again.
      GetLevelProgression();
      CreateLevel();
      break;
    case GameState::Fail:
      break;
  }
}

void LevelManager::GetLevelProgression() {
  currentLevelNumber_ = DataManager::GetData(Constants::Data::CurrentLevelPref, Constants::Data::CurrentLevelPrefDefault);
  _currentLevelId = DataManager::GetData(Constants::Data::CurrentLevelIDPref, Constants::Data::CurrentLevelIDPrefDefault);
}

void LevelManager::CreateLevel() {
  _levelCleared = false;
  // The old objects go back first, so the pool can lend them again for the new level.
  ClearLevel();
  // A manual id that matches no level gives null, and nothing is built after the clear.
  const Data::Level* level = manualCreation ? GetLevelById(manualLevelID) : GetLevelByOrder(_currentLevelId);
  if (level) SetLevel(*level);
}

void LevelManager::SetLevel(const Data::Level& level) {
  currentLevel = &level;
  PoolManager* pool = pool_.Get();
  if (!pool) {
    engine::Log::Error("level {} cannot be built: no pool", level.levelID);
    return;
  }
  for (const Data::ObjectData& data : level.levelData) {
    Data::Object::OPrefabInfo* info = pool->GetFromPool(data.prefabID);
    if (!info) continue;  // already logged by the pool
    engine::GameObject& go = info->gameObject();
    // Data is applied only where the lent object has the matching component; custom and cube data
    // must also be present in the level entry.
    if (auto* t = go.GetComponent<Data::Object::OTransformData>()) t->SetData(data.transformData);
    if (data.customData)
      if (auto* c = go.GetComponent<Data::Object::OCustomData>()) c->SetData(*data.customData);
    if (data.cubeData)
      if (auto* c = go.GetComponent<Data::Object::OCubeData>()) c->SetData(*data.cubeData);
  }
}

// With 10 levels and repeatLastLevels 3, index 10 becomes 10 - 3 = 7, so play runs 7, 8, 9 and
// then 7 again. A value of 0, or one not below the level count, restarts at index 0, and a
// negative index is folded the same way.
const Data::Level* LevelManager::GetLevelByOrder(int orderIndex) {
  const int count = static_cast<int>(levels.size());
  if (count == 0) return nullptr;
  if (orderIndex >= 0 && orderIndex < count) return &levels[static_cast<std::size_t>(orderIndex)];
  int index = 0;
  if (repeatLastLevels > 0 && repeatLastLevels < count) index = count - repeatLastLevels;
  // The folded index is kept in memory only. LevelSucceeded counts on from it: after 10 became 7,
  // a win stores 8. Until then the store still holds 10, which folds to 7 again on each Menu.
  _currentLevelId = index;
  return &levels[static_cast<std::size_t>(index)];
}

const Data::Level* LevelManager::GetLevelById(int levelId) const {
  for (const Data::Level& l : levels)
    if (l.levelID == levelId) return &l;
  return nullptr;
}

void LevelManager::ClearLevel() {
  // RePoolObject edits currentObjects, so walk a copy.
  clearScratch_.assign(currentObjects.begin(), currentObjects.end());
  PoolManager* pool = pool_.Get();
  for (const auto& handle : clearScratch_) {
    engine::GameObject* go = handle.Get();
    if (!go) continue;
    auto* info = go->GetComponent<Data::Object::OPrefabInfo>();
    if (!info || !pool) {
      engine::Log::Warning("ClearLevel: \"{}\" is not a pooled object; left in place", go->name());
      continue;
    }
    pool->RePoolObject(info);
    // A cube put back by a level clear is reset like any returned cube.
    if (auto* cube = go->GetComponent<Gameplay::Cube::CubeController>()) cube->OnPooledEvent.Raise();
  }
  clearScratch_.clear();
  // Drops what the pool did not take out of the list itself, such as entries whose object no
  // longer exists.
  currentObjects.clear();
  _levelCleared = true;
  // Every cube went back to the pool with the level: the board list must not
  // keep pointing at them (they will be handed out again).
  if (!cubes_) cubes_ = gameObject().GetComponent<CubeManager>();
  if (CubeManager* cubes = cubes_.Get()) cubes->ClearBoard();
}

Gameplay::Pyramid::PyramidManager* LevelManager::CurrentPyramid() const { return pyramid_.Get(); }

void LevelManager::SetCurrentPyramid(Gameplay::Pyramid::PyramidManager* pyramid) { pyramid_ = pyramid; }

void LevelManager::LevelSucceeded() {
  // A manual choice lasts through fails and ends with the first win, after which levels go by
  // index again.
  manualCreation = false;
  if (EconomyManager* economy = economy_.Get()) {
    economy->EarnCurrency(Data::CurrencyType::Money, earnedMoneyInLevel, false);
    economy->EarnCurrency(Data::CurrencyType::Diamond, earnedGemInLevel, false);
  } else {
    engine::Log::Warning("LevelSucceeded: no currency store; {} money and {} diamonds are lost", earnedMoneyInLevel,
                         earnedGemInLevel);
  }
  // The shown number only counts up here while the index loops. With 10 levels and a loop of 3,
  // winning index 9 as level 10 stores index 10 and number 11; the next Menu builds index 7, still
  // shown as level 11.
  currentLevelNumber_ += 1;
  _currentLevelId += 1;
  DataManager::SetData(Constants::Data::CurrentLevelIDPref, _currentLevelId);
  DataManager::SetData(Constants::Data::CurrentLevelPref, currentLevelNumber_);
}

void LevelManager::PlaySpecificLevel(int id) {
  // An unknown id leaves any earlier manual choice as it was.
  if (!GetLevelById(id)) return;
  manualCreation = true;
  manualLevelID = id;
}

}  // namespace Brenvo::Managers
