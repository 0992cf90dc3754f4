/*
 * Drives the real game through the fixture and checks how GameManager reacts to state broadcasts,
 * quitting, scene reloads, debug keys and a retry. Each case calls Start, lets game time pass with
 * Run, and only then touches GameManager::Instance or raises a state through EventManager. Effects
 * are read back from the manager's current and previous state, its GameData, the save text or the
 * captured log. Run times matter: game elements appear about one second in, so cases stop before
 * or after that point on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Managers/TutorialGate.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/LevelManager.h"
#include "engine/ui/ui_system.h"
#include "Managers/GameManager.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/log.h"
#include "game_fixture.h"

using Brenvo::Managers::EventManager;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;
using ::testing::ElementsAre;

class GameManagerTest : public test::GameFixture {};

TEST_F(GameManagerTest, GameManagerHandlesFirstSoLaterHandlersSeeNewState) {
  Start();
  Run(0.05);
  std::vector<std::string> seen;
  // Subscribed after Start, so this handler runs behind the manager's own. Each entry reads
  // "raised:current/previous", and the first two parts match only if the manager has already
  // stored the new state.
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) {
    GameManager& gm = *GameManager::Instance;
    seen.push_back(std::string(Brenvo::Managers::GameStateName(st)) + ":" +
                   std::string(Brenvo::Managers::GameStateName(gm.CurrentState())) + "/" +
                   std::string(Brenvo::Managers::GameStateName(gm.PreviousState())));
  });
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  EventManager::Raise(GameState::InGame);  // a repeat runs every handler again
  // The third entry shows that a repeat is not filtered: the current state moves into the previous
  // one, turning InGame/Menu into InGame/InGame.
  EXPECT_THAT(seen, ElementsAre("Menu:Menu/Menu", "InGame:InGame/Menu", "InGame:InGame/InGame"));
}

TEST_F(GameManagerTest, OutOfRangeStateFailsAndStopsLaterHandlers) {
  Start();
  Run(0.05);
  int later = 0;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState) { ++later; });
  try {
    EventManager::Raise(static_cast<GameState>(7));
    // Reached only if Raise returns normally; FAIL then leaves the test, so a missing exception
    // cannot pass unnoticed.
    FAIL() << "expected an out-of-range error";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("state"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("7"));
  }
  // The exception leaves Raise before the later subscriber gets its turn, so the count stays at
  // zero.
  EXPECT_EQ(later, 0);
}

TEST_F(GameManagerTest, FirstPlayTakesTheTutorialPathAfterOneSecond) {
  engine::Log::StartCapture();
  Start();
  Run(0.9);
  GameManager& gm = *GameManager::Instance;
  EXPECT_FALSE(gm.GameElementsInitialized());
  EXPECT_FALSE(Brenvo::Managers::GameManager::Instance->TutorialGate->overlay()->IsOpen());
  // Brings the total to 1.1 s, just past the one-second mark that 0.9 s stayed under.
  Run(0.2);
  engine::Log::StopCapture();
  EXPECT_TRUE(gm.GameElementsInitialized());
  EXPECT_EQ(gm.currentTaskMoveCount, 10);
  EXPECT_EQ(Brenvo::Managers::GameManager::Instance->TutorialGate->overlay()->CurrentName(), "1.1");
  EXPECT_EQ(engine::Log::CountCaptured("[info] --------------False"), 1);
}

TEST_F(GameManagerTest, QuitInFailResetsRunButKeepsTutorialFlags) {
  Start();
  Run(0.2);
  GameManager& gm = *GameManager::Instance;
  gm.GameData.playerData->playedHandPushTutorial = true;
  gm.FinishTutorial();
  gm.GameData.playerData->currentLevel = 9;
  gm.GameData.playerData->currentRound = 40;
  gm.GameData.groundedCubeData.resize(3);
  EventManager::Raise(GameState::Fail);
  host_->runtime().Quit();
  Frame();
  // Fetched again through Instance after the quit frame, so the checks see the data the manager
  // holds now rather than a reference taken before the reset.
  const auto& p = *GameManager::Instance->GameData.playerData;
  EXPECT_EQ(p.currentLevel, 1);
  EXPECT_EQ(p.currentRound, 0);
  EXPECT_TRUE(p.playedMainTutorial);
  EXPECT_TRUE(p.playedHandPushTutorial);
  EXPECT_TRUE(GameManager::Instance->GameData.groundedCubeData.empty());
  // The fresh data reaches the disk although the process ends now.
  EXPECT_NE(ReadSave().find("\"currentLevel\": 1,"), std::string::npos);
  EXPECT_NE(ReadSave().find("\"playedHandPushTutorial\": true"), std::string::npos);
}

TEST_F(GameManagerTest, QuitInOtherStatesKeepsTheRun) {
  Start();
  Run(0.2);
  GameManager::Instance->FinishTutorial();  // state Win
  GameManager::Instance->GameData.playerData->currentLevel = 5;
  host_->runtime().Quit();
  Frame();
  EXPECT_EQ(GameManager::Instance->GameData.playerData->currentLevel, 5);
}

TEST_F(GameManagerTest, ReloadingTheGameSceneKeepsTheFirstGameManager) {
  Start();
  Run(0.2);
  GameManager* first = GameManager::Instance;
  first->GameData.playerData->currentRound = 17;
  host_->runtime().LoadScene(1);
  Run(0.1);
  EXPECT_EQ(GameManager::Instance, first);
  EXPECT_EQ(GameManager::Instance->GameData.playerData->currentRound, 17);
  int gameManagers = 0;
  // Adds one for each root object carrying a GameManager; managers on child objects would not be
  // counted.
  for (auto* root : host_->runtime().roots()) gameManagers += root->GetComponent<GameManager>() != nullptr;
  EXPECT_EQ(gameManagers, 1);
  // Still exactly one handler for the state event from the game manager: a
  // broadcast updates the state once.
  EventManager::Raise(GameState::InGame);
  // A second handler would run on the same broadcast and shift InGame into the previous state, so
  // Menu here proves a single update.
  EXPECT_EQ(first->PreviousState(), GameState::Menu);
}

TEST_F(GameManagerTest, DebugKeysChangeStateOnlyInGame) {
  Start();
  GameManager::Instance->debugKeys = true;
  Run(0.1);
  host_->input().KeyDown(engine::Key::W);
  Frame();
  host_->input().KeyUp(engine::Key::W);
  EXPECT_EQ(GameManager::Instance->CurrentState(), GameState::Menu);  // not InGame: ignored
  EventManager::Raise(GameState::InGame);
  host_->input().KeyDown(engine::Key::F);
  Frame();
  EXPECT_EQ(GameManager::Instance->CurrentState(), GameState::Fail);
  host_->input().KeyDown(engine::Key::Num2);
  Frame();
  // The state is Fail by now, so the speed key works outside InGame, unlike the W key above.
  EXPECT_EQ(host_->runtime().time().timeScale, 2.0f);
}

TEST_F(GameManagerTest, RetryAfterAFallStartsACleanRun) {
  // Both tutorial flags are true, which keeps the tutorial out of the way, and the two saved cubes
  // give the retry something to clear.
  WriteSave(R"({"groundedCubeData": [
      {"number": 8, "Position": {"X": 1.0, "Y": 0.8, "Z": 10.0}, "fruitType": 0},
      {"number": 4, "Position": {"X": -1.0, "Y": 0.8, "Z": 14.0}, "fruitType": 2}],
      "playerData": {"currentLevel": 5, "currentRound": 9, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
      "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})");
  Start();
  Run(1.2);
  GameManager& gm = *GameManager::Instance;
  ASSERT_EQ(gm.CubeManager->cubesInScene().size(), 2u);
  EventManager::Raise(GameState::InGame);
  EventManager::Raise(GameState::Fail);
  Run(0.2);
  glm::vec2 p;
  ASSERT_TRUE(host_->ui().FindTapPoint("retryButton", p));
  // Press and release fall in separate frames so that the UI sees a full tap.
  host_->input().PointerDown(p);
  Frame();
  host_->input().PointerUp(p);
  Frame();
  Run(1.2);
  // Only the button was tapped since Fail; the retry itself brings the state back to InGame
  // without stopping in Menu.
  EXPECT_EQ(gm.CurrentState(), GameState::InGame);
  EXPECT_TRUE(gm.CubeManager->cubesInScene().empty());
  EXPECT_EQ(gm.GameData.playerData->currentLevel, 1);
  auto* player = gm.LevelManager->currentPlayer;
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->currentCube, nullptr);
  EXPECT_TRUE(player->currentCube->gameObject().activeInHierarchy());
  // Compared with the first task's own move count, so the check holds if the level data changes.
  EXPECT_EQ(gm.currentTaskMoveCount, gm.LevelManager->tasks[0].numberOfMoves);
}
