#pragma once
// Root of the game scene: finds the managers on its own object, starts them in
// a fixed order, owns the save data in memory and the game state.
//
// It survives scene loads; a second copy brought by a reload of the game
// scene removes itself at creation, so the first one (with its managers and
// save data) lives until the application ends.
#include <functional>
#include <string>
#include <vector>

#include "Data/GameDataSerializer.h"
#include "Data/Structures.h"
#include "Data/GameState.h"
#include "Interfaces/IGameSession.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Brenvo::Data {
class PlayerSettings;
}

namespace Brenvo::Managers {

class CardManager;
class DataManager;
class CubeManager;
class UIManager;
class LevelManager;
class PoolManager;
class VibrationsManager;
class AudioManager;
class EconomyManager;
class VfxManager;
class TutorialGate;
class GameFlow;

class GameManager : public engine::Component, public Interfaces::IGameSession {
 public:
  using SaveData = Data::Structures::GameData;
  using PlayerData = Data::Structures::PlayerData;
  using GroundedCubeData = Data::Structures::GroundedCubeData;

  // The running game's manager, for callers outside the game scene that have
  // no other way in (the host, dumps, tests); everything in the scene is
  // handed what it needs when the scene is built. One per thread: tools play
  // several games side by side, each on its own thread.
  static thread_local GameManager* Instance;

  bool adsIntegrated = false;
  bool isDebug = false;  // when true the drag input does not move the shooter
  bool GameElementsInitialized() const { return gameElementsInitialized_; }
  int currentTaskMoveCount = 0;
  GameState PreviousState() const { return previousState_; }
  SaveData GameData;
  int gold = 0;
  // Starts play once set up instead of waiting on the menu (entered from the
  // hub's play).
  bool playOnStart = false;
  bool debugKeys = false;  // Manipulation() each frame (debug builds or --debug-keys)

  // Managers on the same object, found at creation (null when absent).
  Managers::CardManager* CardManager = nullptr;
  Managers::CubeManager* CubeManager = nullptr;
  Managers::UIManager* UIManager = nullptr;
  Managers::LevelManager* LevelManager = nullptr;
  Managers::PoolManager* PoolManager = nullptr;
  Managers::VibrationsManager* VibrationsManager = nullptr;
  Managers::AudioManager* AudioManager = nullptr;
  Data::PlayerSettings* PlayerSettings = nullptr;
  Managers::EconomyManager* EconomyManager = nullptr;
  Managers::DataManager* DataManager = nullptr;
  Managers::VfxManager* VfxManager = nullptr;
  Managers::TutorialGate* TutorialGate = nullptr;
  Managers::GameFlow* GameFlow = nullptr;

  GameManager();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void Initialize();
  engine::Routine InitializeGameElements();
  // Shows the loading screen and runs the initialisation routine again (the
  // hub calls it before it loads the game scene back).
  void InıtGameEl();
  void InitGameEl() { InıtGameEl(); }  // the same, spelt in ASCII
  // Throws std::out_of_range naming "state" for a value outside the enum.
  void OnStateChanged(GameState state);
  void SetGold(int goldValue);
  void Manipulation();

  // Save file.
  void SerializeAllData();
  SaveData DeserializeAllData();
  static std::vector<GroundedCubeData> CreateNewCubesData();
  PlayerData CreateNewPlayerData();
  // Stores the board; writes the file unless it already holds this very data.
  void SaveCubesData(const std::vector<GroundedCubeData>& cubes);
  // Times the save file was serialised and handed to the save service.
  std::uint64_t saveWrites() const { return saveWrites_; }
  void SavePlayerData();
  SaveData ResetAllData();

  static constexpr const char* kSaveFileName = "/GameData.json";


  // The session as the pieces in play see it.
  GameState CurrentState() const override { return currentState_; }
  void RaiseState(GameState state) override;
  bool IsDebug() const override { return isDebug; }
  bool DebugKeys() const override { return debugKeys; }
  PlayerData* Progress() override { return GameData.playerData ? &*GameData.playerData : nullptr; }
  int MovesLeft() const override { return currentTaskMoveCount; }
  void SetMovesLeft(int moves) override { currentTaskMoveCount = moves; }
  void SaveProgress() override { SavePlayerData(); }
  void SaveAll() override { SerializeAllData(); }
  void FinishTutorial() override;
  void StartFreshRun() override { GameData = ResetAllData(); }

  // Raised when the initialisation routine has finished.
  engine::Event<> OnGameElementsInitialized;

 private:
  bool PlayedMainTutorial() const;

  bool gameElementsInitialized_ = false;
  GameState currentState_ = GameState::Menu;
  GameState previousState_ = GameState::Menu;
  bool logStateChanges_ = false;
  bool isDuplicate_ = false;
  engine::Subscription stateSubscription_;
  std::string saveText_;  // reused by every save
  Data::GameDataSerializer::EntryCache saveEntries_;  // the board's text as last saved
  static constexpr std::size_t kSaveRoom = 64 * 1024;
  static constexpr std::size_t kBoardRecordRoom = 64;
  static void KeepBoardRoom(std::vector<GroundedCubeData>& records, std::size_t cubes);
  static constexpr std::size_t kSaveRoomEntries = 80;  // a full board's entries, within kSaveRoom
  std::string savePath_;
  // What the last write held: the board's timed save of the same data writes nothing.
  SaveData written_;
  bool wroteOnce_ = false;
  std::uint64_t saveWrites_ = 0;
};

}  // namespace Brenvo::Managers
