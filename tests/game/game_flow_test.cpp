/*
 * Drives the commands of the game flow (start, retry, continue, next level, leaving for another
 * scene) in a headless game and checks the states they raise, the active scene, the level and the
 * save. A test writes a save, starts the host and steps it frame by frame. State changes arrive
 * during the command itself, while scene loads and the set-up of a run need later frames, so
 * checks right after a command and checks after Run look at different stages. Where raised states
 * are recorded, the subscription comes after the starting state has been reached, so the list
 * holds only what the commands caused.
 */
#include <gtest/gtest.h>

#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Truck.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "UI/UIs/MenuUI.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game_fixture.h"

using Brenvo::Managers::EventManager;
using Brenvo::Managers::GameFlow;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;

namespace {
// Level 3 and a board that isn't empty make a reset visible: a fresh run ends at level 1 with no
// cubes, while kept progress still shows level 3.
constexpr const char* kBoardOfTwo = R"({"groundedCubeData": [
      {"number": 8, "Position": {"X": 1.0, "Y": 0.8, "Z": 10.0}, "fruitType": 0},
      {"number": 4, "Position": {"X": -1.0, "Y": 0.8, "Z": 14.0}, "fruitType": 2}],
      "playerData": {"currentLevel": 3, "currentRound": 9, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
      "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})";
}  // namespace

// A player past the tutorials on level 3 with two cubes on the board, in play.
class GameFlowTest : public test::GameFixture {
 protected:
  // The save has to be on disk before Start. InGame is raised directly, not through GameFlow, so
  // the commands under test have not run yet. The return type must stay void, because the ASSERT
  // macros return from the function without a value.
  void StartPlaying(const std::string& save = kBoardOfTwo) {
    WriteSave(save);
    Start();
    Run(1.2);
    gm_ = GameManager::Instance;
    ASSERT_NE(gm_, nullptr);
    flow_ = gm_->gameObject().GetComponent<GameFlow>();
    ASSERT_NE(flow_, nullptr);
    EventManager::Raise(GameState::InGame);
  }
  // Looked up on every call instead of being stored, so a check after a new set-up sees the player
  // the level manager holds by then.
  Brenvo::Gameplay::Player::PlayerController* Player() const { return gm_->LevelManager->currentPlayer; }
  // The run is set up again behind the loading screen, then played.
  void ExpectPlayableAfterSetUp() {
    // Set-up finishes over several frames: right after RetryLevel the elements still count as not
    // initialized, and this run of frames is what lets them get there.
    Run(1.2);
    EXPECT_TRUE(gm_->GameElementsInitialized());
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Player()->currentCube, nullptr);
    EXPECT_TRUE(Player()->currentCube->gameObject().activeInHierarchy());
  }
  // Neither pointer is owned. They belong to the running host, so after host_.reset() they are
  // stale until StartPlaying fetches them again.
  GameManager* gm_ = nullptr;
  GameFlow* flow_ = nullptr;
};

// Doesn't use StartPlaying, which would already have raised InGame; the command has to be given
// from the menu.
TEST_F(GameFlowTest, StartLevelOnlyStartsPlay) {
  WriteSave(kBoardOfTwo);
  Start();
  Run(1.2);
  gm_ = GameManager::Instance;
  ASSERT_EQ(gm_->CurrentState(), GameState::Menu);
  // ReadSave waits for pending writes, so this is a settled text to compare with, character by
  // character, after the level has started.
  const std::string before = ReadSave();
  gm_->gameObject().GetComponent<GameFlow>()->StartLevel();
  Run(0.3);
  EXPECT_EQ(gm_->CurrentState(), GameState::InGame);
  EXPECT_EQ(gm_->CubeManager->cubesInScene().size(), 2u);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 3);
  EXPECT_EQ(ReadSave(), before);
}

TEST_F(GameFlowTest, RetryStartsAFreshRunAndSavesItKeepingTheTutorialFlags) {
  StartPlaying();
  EventManager::Raise(GameState::Fail);
  Run(0.2);
  // Declared before the subscription, whose callback refers to it, so it is destroyed after the
  // subscription.
  std::vector<GameState> seen;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) { seen.push_back(st); });
  flow_->RetryLevel();
  // No frame has run since the command: both states are raised inside RetryLevel, Menu first.
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu, GameState::InGame}));
  EXPECT_TRUE(gm_->CubeManager->cubesInScene().empty());
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 1);
  EXPECT_FALSE(gm_->GameElementsInitialized());  // behind the loading screen
  ExpectPlayableAfterSetUp();
  EXPECT_EQ(gm_->CurrentState(), GameState::InGame);
  EXPECT_EQ(gm_->currentTaskMoveCount, gm_->LevelManager->tasks[0].numberOfMoves);
  // The fresh run is on disk: level 1, an empty board, the tutorials still played.
  const std::string save = ReadSave();
  // The comma belongs to the pattern: without it, level 10 or 12 would match as well.
  EXPECT_NE(save.find(R"("currentLevel": 1,)"), std::string::npos) << save;
  EXPECT_NE(save.find(R"("groundedCubeData": [])"), std::string::npos) << save;
  EXPECT_NE(save.find(R"("playedMainTutorial": true)"), std::string::npos) << save;
}

TEST_F(GameFlowTest, ContinueAfterTutorialSetsUpTheFirstTaskFromTheMenu) {
  StartPlaying();
  EventManager::Raise(GameState::Win);
  Run(0.2);
  std::vector<GameState> seen;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) { seen.push_back(st); });
  flow_->ContinueAfterTutorial();
  // Unlike a retry, this stops at Menu and leaves InGame to StartLevel further down.
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu}));
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 1);
  ExpectPlayableAfterSetUp();
  EXPECT_EQ(gm_->CurrentState(), GameState::Menu);  // the menu's play button starts it
  auto* pyramid = gm_->LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  ASSERT_TRUE(pyramid->currentTask.has_value());
  EXPECT_EQ(pyramid->currentTask->numberOfMoves, gm_->LevelManager->tasks[0].numberOfMoves);
  EXPECT_NE(ReadSave().find(R"("currentLevel": 1,)"), std::string::npos);
  // The menu and the top panel show the level play goes on with, before and after the start.
  ASSERT_NE(gm_->UIManager->menuUI, nullptr);
  ASSERT_NE(gm_->UIManager->playerLvl, nullptr);
  EXPECT_EQ(gm_->UIManager->menuUI->levelText->text(), "Level 1");
  EXPECT_EQ(gm_->UIManager->playerLvl->text(), "Level 1");
  flow_->StartLevel();
  Run(0.3);
  EXPECT_EQ(gm_->UIManager->playerLvl->text(), "Level 1");
}

TEST_F(GameFlowTest, NextLevelBringsTheTruckBackAndKeepsTheProgress) {
  StartPlaying();
  auto* pyramid = gm_->LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  ASSERT_NE(pyramid->truck, nullptr);
  engine::Transform& truck = pyramid->truck->transform();
  // A copy, so it still holds the resting place for the comparisons after the truck has moved.
  const glm::vec3 base = pyramid->truck->basePos;
  pyramid->truck->StartGo();
  // The truck waits 3 s before it leaves, so 4 s gives it about one second of driving, enough to
  // be more than 1 unit away.
  Run(4.0);
  ASSERT_GT(glm::length(truck.localPosition() - base), 1.0f);
  const std::string before = ReadSave();
  std::vector<GameState> seen;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) { seen.push_back(st); });
  flow_->NextLevel();
  Frame();
  // The next level is started from the hub, with energy.
  EXPECT_EQ(host_->runtime().activeScene(), GameFlow::kHubScene);
  // Going to the hub raises no state; Menu and InGame come only with PlayFromHub.
  EXPECT_TRUE(seen.empty());
  flow_->PlayFromHub();
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu, GameState::InGame}));
  EXPECT_EQ(truck.localPosition(), base);
  ExpectPlayableAfterSetUp();
  EXPECT_EQ(host_->runtime().activeScene(), GameFlow::kGameScene);
  EXPECT_EQ(truck.localPosition(), base);  // the drive-off tween is gone too
  EXPECT_EQ(gm_->CurrentState(), GameState::InGame);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 3);
  EXPECT_EQ(ReadSave(), before);  // nothing was reset
}

// The truck's "start" sets its wheels rolling when it drives off, 3 s later,
// and putting it back stops them where they rest.
TEST_F(GameFlowTest, TruckStartsItsAnimationAndRollsWhenItDrivesOff) {
  StartPlaying();
  auto* pyramid = gm_->LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  Truck* truck = pyramid->truck;
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(truck->animator, nullptr);
  engine::Transform& wheel = truck->gameObject().FindChild("Wheel0")->transform();
  const glm::quat rest = wheel.localRotation();
  EXPECT_EQ(truck->animator->CurrentState(), "Idle");
  truck->StartGo();
  Frame();
  EXPECT_EQ(truck->animator->CurrentState(), "Start");
  // With the frame before, this stops just short of the 3 s wait; the 0.4 s that follow carry the
  // clock to about 3.2 s, past the moment of leaving.
  Run(2.8);
  EXPECT_EQ(truck->transform().localPosition(), truck->basePos);  // still waiting
  EXPECT_EQ(truck->animator->CurrentState(), "Start");
  Run(0.4);
  EXPECT_EQ(truck->animator->CurrentState(), "Drive");
  EXPECT_NE(truck->transform().localPosition(), truck->basePos);
  std::vector<glm::quat> turns;
  for (int i = 0; i < 6; ++i) {
    Frame();
    turns.push_back(wheel.localRotation());
  }
  // Comparing each frame with the one before shows that the wheel keeps turning; a single jump to
  // a new angle would fail at the second pair.
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NE(turns[i], turns[i - 1]) << "frame " << i;
  truck->BasePosition();
  EXPECT_EQ(truck->animator->CurrentState(), "Idle");
  // Length of the difference of the four components, so tiny rounding in the restored rotation is
  // accepted.
  EXPECT_LT(glm::length(glm::vec4(wheel.localRotation().x - rest.x, wheel.localRotation().y - rest.y,
                                  wheel.localRotation().z - rest.z, wheel.localRotation().w - rest.w)),
            1e-5f);
}

// The island goes through the same command whether its scene exists or not:
// without it the game goes on to the next level (through the hub, which the
// game always has) and says so once; from the hub itself nothing happens.
TEST_F(GameFlowTest, LeavingForAMissingSceneGoesOnToTheNextLevelAndSaysSoOnce) {
  // Start copies this flag into the host options, so it has to be set before StartPlaying.
  withIsland_ = false;
  StartPlaying();
  engine::Log::StartCapture();
  std::vector<GameState> seen;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) { seen.push_back(st); });
  // Two calls within one frame and a third from the hub must together log the message once and
  // leave the hub active.
  flow_->OpenIsland();
  flow_->OpenIsland();
  Frame();
  EXPECT_EQ(host_->runtime().activeScene(), GameFlow::kHubScene);
  flow_->OpenIsland();
  Frame();
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("no island scene"), 1);
  EXPECT_EQ(host_->runtime().activeScene(), GameFlow::kHubScene);
  EXPECT_TRUE(seen.empty());
  flow_->PlayFromHub();
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu, GameState::InGame}));
  ExpectPlayableAfterSetUp();
  EXPECT_EQ(host_->runtime().activeScene(), GameFlow::kGameScene);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 3);
}

TEST_F(GameFlowTest, LeavingForAnExistingSceneLoadsIt) {
  struct Case {
    const char* name;
    // A pointer to a member function lets the same steps run for both commands.
    void (GameFlow::*command)();
    int buildIndex;
  };
  for (const Case& c : {Case{"hub", &GameFlow::ReturnToHub, GameFlow::kHubScene},
                        Case{"island", &GameFlow::OpenIsland, GameFlow::kIslandScene}}) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    int built = 0;
    // Registered on the new host's runtime before the command is given. The builder creates
    // nothing and only counts, so built shows that the scene was loaded exactly once.
    host_->runtime().RegisterScene(c.buildIndex, c.name, [&built](engine::Runtime&) { ++built; });
    (flow_->*c.command)();
    Frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(host_->runtime().activeScene(), c.buildIndex);
    EXPECT_EQ(GameManager::Instance, gm_);  // the game root goes along
    // Ends this host before the next case. Start builds the new host before the assignment
    // releases the old one, so without this line two would exist for a moment.
    host_.reset();
  }
}

// A flow built without its collaborators (a scene that has no game manager)
// does nothing rather than fail.
TEST_F(GameFlowTest, WithoutAGameTheCommandsDoNothing) {
  Start();
  Run(0.1);
  engine::GameObject* other = host_->runtime().CreateObject("lonelyFlow");
  // This flow sits on a bare object, whereas the other tests take the one on the game manager's
  // object. The commands must return without raising a state.
  auto* flow = other->AddComponent<GameFlow>();
  std::vector<GameState> seen;
  engine::Subscription s = EventManager::OnGameStateChanged.Subscribe([&](GameState st) { seen.push_back(st); });
  flow->RetryLevel();
  flow->ContinueAfterTutorial();
  flow->NextLevel();
  EXPECT_TRUE(seen.empty());
}
