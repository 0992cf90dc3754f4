/*
 * Runs the game's start-up and owns the save data. Awake claims the single instance and finds the
 * sibling managers, Start loads the save and initialises them in a fixed order, and a coroutine
 * then sets up the tutorial or a real level behind the loading screen. Saves serialise GameData at
 * once and hand the text to the save service. A reset only returns fresh data, which the caller
 * must store before a delayed save writes it.
 */
#include "Managers/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Data/GameAssets.h"
#include "Data/GameDataSerializer.h"
#include "Data/PlayerSettings.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/GameFlow.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/UIManager.h"
#include "Managers/VfxManager.h"
#include "Managers/TutorialGate.h"
#include "Managers/VibrationsManager.h"
#include "Managers/DataManager.h"
#include "Managers/EventManager.h"
#include "Util/Constants.h"
#include "Util/CoroutineHelper.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/save_service.h"
#include "engine/input/input.h"

namespace Brenvo::Managers {

thread_local GameManager* GameManager::Instance = nullptr;

GameManager::GameManager() { WantsUpdates(engine::kUpdate); }

void GameManager::Awake() {
  if (Instance && Instance != this) {
    // The game scene was loaded again: the first game manager stays.
    isDuplicate_ = true;
    runtime().Destroy(&gameObject());
    // The duplicate leaves before subscribing or looking up managers, and its flag stops Start
    // from loading the save a second time.
    return;
  }
  Instance = this;
  runtime().DontDestroyOnLoad(&gameObject());
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
  engine::GameObject& go = gameObject();
  CardManager = go.GetComponent<Managers::CardManager>();
  CubeManager = go.GetComponent<Managers::CubeManager>();
  UIManager = go.GetComponent<Managers::UIManager>();
  LevelManager = go.GetComponent<Managers::LevelManager>();
  PoolManager = go.GetComponent<Managers::PoolManager>();
  VibrationsManager = go.GetComponent<Managers::VibrationsManager>();
  AudioManager = go.GetComponent<Managers::AudioManager>();
  PlayerSettings = go.GetComponent<Data::PlayerSettings>();
  EconomyManager = go.GetComponent<Managers::EconomyManager>();
  DataManager = go.GetComponent<Managers::DataManager>();
  VfxManager = go.GetComponent<Managers::VfxManager>();
  TutorialGate = go.GetComponent<Managers::TutorialGate>();
  GameFlow = go.GetComponent<Managers::GameFlow>();
  if (TutorialGate) TutorialGate->SetGame(this);
}

void GameManager::OnDestroy() {
  // A duplicate being destroyed must not clear the first manager's pointer.
  if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
  if (isDuplicate_) return;
  runtime().time().targetFrameRate = 60;
  // Only one pointer drives the game.
  if (auto* input = runtime().Service<engine::Input>()) input->SetMultiTouchEnabled(false);
  Initialize();
}

void GameManager::Update() {
  if (debugKeys) Manipulation();
}

// Loads the save first, because the choice between tutorial and level rests on its
// playedMainTutorial flag. Every manager is optional: one that is missing from the object is
// skipped.
void GameManager::Initialize() {
  GameData = DeserializeAllData();
  // The board's records get their room behind the loading screen, not at the first save.
  KeepBoardRoom(GameData.groundedCubeData, kBoardRecordRoom);
  KeepBoardRoom(written_.groundedCubeData, kBoardRecordRoom);
  if (EconomyManager) EconomyManager->Initialize();
  if (PlayerSettings) PlayerSettings->Initialize();
  if (VibrationsManager) VibrationsManager->Initialize();
  if (UIManager) UIManager->Initialize();
  if (PoolManager) PoolManager->CreatePool();
  if (LevelManager) LevelManager->Initialize();
  if (VfxManager) VfxManager->Initialize();
  if (CardManager) CardManager->Initialize();
  if (CubeManager) CubeManager->Initialize();
  // The routine waits one second before placing anything, so the gold, the music and the Menu and
  // InGame events below come before the cubes and the task.
  StartRoutine(InitializeGameElements());
  gold = DataManager::GetData(Util::Constants::Data::GoldPref, 0);
  if (UIManager) UIManager->SetGoldText(gold);
  if (AudioManager) AudioManager->StartMusic();
  EventManager::Raise(GameState::Menu);
  if (playOnStart) EventManager::Raise(GameState::InGame);
}

// Sets up play in one of two ways. Once the tutorial has been played, it restores the board, then
// begins the task, then gives the shooter its cube; BeginLevelTask may hold the task back for a
// card offer. Before that, the shooter gets a 2 and tutorial step "1.1" is shown.
engine::Routine GameManager::InitializeGameElements() {
  // GameFlow::StartLevel asks whether setup is done before it opens an owed card offer, so that it
  // does not begin the task while the board is still being set up here.
  gameElementsInitialized_ = false;
  if (UIManager) UIManager->ActivateLoadingScreen();
  co_await engine::WaitForSeconds{1.0f};
  engine::Log::Info("--------------{}", PlayedMainTutorial() ? "True" : "False");
  Gameplay::Player::PlayerController* player = LevelManager ? LevelManager->currentPlayer : nullptr;
  if (PlayedMainTutorial()) {
    if (CubeManager) CubeManager->InstantiateCubes();
    if (GameFlow) {
      GameFlow->BeginLevelTask();
    } else if (auto* pyramid = LevelManager ? LevelManager->CurrentPyramid() : nullptr) {
      pyramid->DefineTask();
    }
    if (UIManager) UIManager->SetTaskPanelVisible(true);
    if (player) player->GetCubeByCards();
  } else {
    if (player) player->GetSpecifiedCube(2);
    if (UIManager) UIManager->SetTaskPanelVisible(false);
    if (TutorialGate) {
      TutorialGate->ShowTutorial("1.1", [this] {
        auto* p = LevelManager ? LevelManager->currentPlayer : nullptr;
        if (p && p->PlayerMovement()) p->PlayerMovement()->EnableMove();
      });
    }
    currentTaskMoveCount = 10;
  }
  if (UIManager) UIManager->HideLoadingScreen();
  // Set before the event, so handlers that ask whether setup is done get true.
  gameElementsInitialized_ = true;
  OnGameElementsInitialized.Raise();
}

void GameManager::InıtGameEl() {
  if (UIManager) UIManager->ActivateLoadingScreen();
  StartRoutine(InitializeGameElements());
}

void GameManager::OnStateChanged(GameState state) {
  previousState_ = currentState_;
  currentState_ = state;
  if (!IsValidGameState(state)) {
    throw std::out_of_range(fmt::format("state: value {} is outside the game states", static_cast<int>(state)));
  }
  if (logStateChanges_) engine::Log::Info("StateChangedEvent => {}", GameStateName(state));
}

// The flag is set before the save, so the file records the tutorial as done, and from then on
// SaveCubesData and SavePlayerData write instead of returning early. Shooting and moving are
// enabled last, after the Win event.
void GameManager::FinishTutorial() {
  if (GameData.playerData) GameData.playerData->playedMainTutorial = true;
  SerializeAllData();
  EventManager::Raise(GameState::Win);
  if (auto* player = LevelManager ? LevelManager->currentPlayer : nullptr; player && player->PlayerMovement()) {
    player->PlayerMovement()->canShoot = true;
    player->PlayerMovement()->canMove = true;
  }
}

void GameManager::RaiseState(GameState state) { EventManager::Raise(state); }

// Adds to the gold instead of replacing it: with 40 held, SetGold(10) leaves 50, and a negative
// value takes gold away. The display and the preference store get the new total.
void GameManager::SetGold(int goldValue) {
  engine::Log::Info("{}", goldValue);
  gold += goldValue;
  if (UIManager) UIManager->SetGoldText(gold);
  DataManager::SetData(Util::Constants::Data::GoldPref, gold);
}

// Runs each frame while debugKeys is on. The Win and Fail keys work only during play, so they
// cannot end a level from the menu. A spend above the balance leaves it unchanged.
void GameManager::Manipulation() {
  auto* input = runtime().Service<engine::Input>();
  if (!input) return;
  using engine::Key;
  if (input->GetKeyDown(Key::W) && currentState_ == GameState::InGame) EventManager::Raise(GameState::Win);
  if (input->GetKeyDown(Key::F) && currentState_ == GameState::InGame) EventManager::Raise(GameState::Fail);
  if (input->GetKeyDown(Key::Num1)) runtime().time().timeScale = 1;
  if (input->GetKeyDown(Key::Num2)) runtime().time().timeScale = 2;
  if (input->GetKeyDown(Key::Num3)) runtime().time().timeScale = 3;
  if (input->GetKeyDown(Key::P) && LevelManager) LevelManager->earnedMoneyInLevel += 100;
  if (input->GetKeyDown(Key::O) && EconomyManager) EconomyManager->ForegoCurrency(Data::CurrencyType::Money, 100);
  if (input->GetKeyDown(Key::L) && EconomyManager) EconomyManager->EarnCurrency(Data::CurrencyType::Diamond, 100, true);
  if (input->GetKeyDown(Key::K) && EconomyManager) EconomyManager->ForegoCurrency(Data::CurrencyType::Diamond, 100);
}

void GameManager::OnApplicationQuit() {
  if (isDuplicate_) return;
  // A run that ended in failure is not resumed. The reset's own write would
  // come 0.1 s later, after the process is gone, so write the fresh data now.
  if (currentState_ == GameState::Fail) {
    GameData = ResetAllData();
    SerializeAllData();
  }
}

bool GameManager::PlayedMainTutorial() const { return GameData.playerData && GameData.playerData->playedMainTutorial; }

// --- save file ---

void GameManager::SerializeAllData() {
  if (savePath_.empty()) {
    savePath_ = DataManager::CombinePath(kSaveFileName);
    // Room for a full board's save, here and in the save service, so that
    // saves do not grow their buffers as the board fills.
    saveText_.reserve(kSaveRoom);
    saveEntries_.Reserve(kSaveRoomEntries);
    if (!runtime().dataDir().empty()) runtime().saves().Reserve(savePath_, kSaveRoom);
  }
  // Serialised now, so the file is this frame's state; written off the frame.
  Data::GameDataSerializer::SerializeTo(GameData, saveText_, saveEntries_);
  DataManager::WriteToJson(savePath_, saveText_);
  // Remembers what was handed over, so that SaveCubesData can recognise unchanged data and skip
  // the write.
  KeepBoardRoom(written_.groundedCubeData, GameData.groundedCubeData.size());
  written_.groundedCubeData.assign(GameData.groundedCubeData.begin(), GameData.groundedCubeData.end());
  written_.playerData = GameData.playerData;
  wroteOnce_ = true;
  ++saveWrites_;
}

GameManager::SaveData GameManager::DeserializeAllData() {
  const std::string path = DataManager::CombinePath(kSaveFileName);
  // The check waits for pending saves, so the direct read below sees the last text written.
  if (!DataManager::CheckFileExists(path)) return ResetAllData();
  std::string error;
  auto text = engine::ReadTextFile(path);
  const auto rules = Data::GameAssets::IsLoaded() ? Data::GameDataSerializer::RulesFor(Data::GameAssets::Get())
                                                 : Data::GameDataSerializer::Rules{};
  std::optional<SaveData> loaded = text ? Data::GameDataSerializer::Deserialize(*text, &error, rules) : std::nullopt;
  if (!text) error = "it cannot be read";
  if (!loaded) {
    // Keep the damaged file for inspection and start from fresh data.
    auto aside = engine::MoveAside(path, "unreadable");
    engine::Log::Warning("save file {} is unusable ({}); kept as {} and starting fresh", path, error,
                         aside.value_or("(could not be moved)"));
    return ResetAllData();
  }
  GameData = std::move(*loaded);
  return GameData;
}

std::vector<GameManager::GroundedCubeData> GameManager::CreateNewCubesData() { return {}; }

// Builds a first-level player from scratch except for the two tutorial flags, which come from the
// current GameData; a caller must therefore not clear GameData first.
GameManager::PlayerData GameManager::CreateNewPlayerData() {
  PlayerData p;
  if (CardManager) {
    for (const auto& boost : CardManager->allBoosts) p.collectedBoostsIds.emplace_back(boost.id, 0);
  }
  // A reset never shows the tutorials again.
  if (GameData.playerData) {
    p.playedMainTutorial = GameData.playerData->playedMainTutorial;
    p.playedHandPushTutorial = GameData.playerData->playedHandPushTutorial;
  }
  p.currentLevel = 1;
  p.currentRound = 0;
  // True means no card is owed: a fresh run gets an offer only after GameFlow::TaskCompleted sets
  // this to false.
  p.tookCurrentBoost = true;
  return p;
}

// When room is short, a board of 80 asks for 80 + 40 = 120 records, or for kBoardRecordRoom if
// that is more.
void GameManager::KeepBoardRoom(std::vector<GroundedCubeData>& records, std::size_t cubes) {
  // Keeps its capacity; a fresh run's list gets a board's room at once, and a
  // board past it grows by halves, not cube by cube.
  if (records.capacity() < cubes) records.reserve(std::max(kBoardRecordRoom, cubes + cubes / 2));
}

// Does nothing until the tutorial has been played, so the tutorial's board is not stored.
// Afterwards it compares both the cubes and the player data with the last write and skips the
// write if neither changed; before the first write there is nothing to compare with, so that one
// goes through.
void GameManager::SaveCubesData(const std::vector<GroundedCubeData>& cubes) {
  if (!PlayedMainTutorial()) return;
  KeepBoardRoom(GameData.groundedCubeData, cubes.size());
  GameData.groundedCubeData.assign(cubes.begin(), cubes.end());
  if (wroteOnce_ && GameData.groundedCubeData == written_.groundedCubeData && GameData.playerData == written_.playerData)
    return;
  SerializeAllData();
}

void GameManager::SavePlayerData() {
  if (!PlayedMainTutorial()) return;
  SerializeAllData();
}

// Leaves GameData untouched, so a caller that does not store the result in time gets the old data
// written again. The tutorial flags survive because CreateNewPlayerData copies them from GameData.
GameManager::SaveData GameManager::ResetAllData() {
  SaveData fresh;
  fresh.groundedCubeData = CreateNewCubesData();
  fresh.playerData = CreateNewPlayerData();
  // Writes whatever GameData holds by then: callers store the fresh data at once.
  Util::CoroutineHelper::DelayedAction(*this, [this] { SerializeAllData(); }, 0.1f, false);
  return fresh;
}

}  // namespace Brenvo::Managers
