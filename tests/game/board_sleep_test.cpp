// The game's own board at rest: the level places its floor, rails, hands and
// fail trigger after their colliders exist, and still every resting cube must
// fall asleep, and a shot must wake the cubes it reaches and no others.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Cube/CubeController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game_fixture.h"

namespace {

using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Gameplay::Cube::FruitType;

class BoardSleep : public test::GameFixture {
 protected:
  // `n` cubes in a loose grid on the lane (numbers no task asks for and no
  // neighbour shares, so nothing merges or leaves), settled for a second.
  std::vector<CubeController*> FillBoard(int n) {
    WritePlayedSave(5);
    Start();
    Run(1.25);
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    auto& cubes = *Brenvo::Managers::GameManager::Instance->CubeManager;
    std::vector<CubeController*> placed;
    for (int i = 0; i < n; ++i) {
      CubeController* c = cubes.GetCube();
      c->fruitType = static_cast<FruitType>(i % 3);
      cubes.SetSpecifiedNumberToCube(*c, 256 << (i % 4));
      c->Unparent();
      c->body->SetConstraints(engine::kFreezeNone);
      c->transform().SetPosition({-3.0f + static_cast<float>(i % 4) * 2.0f, 0.8f,
                                  5.0f + static_cast<float>(i / 4) * 1.7f});
      cubes.AddToBoard(c);
      placed.push_back(c);
    }
    Run(1.0);
    return placed;
  }
  engine::PhysicsStats Stats() { return host_->runtime().Service<engine::PhysicsWorld>()->stats(); }
};

TEST_F(BoardSleep, ASettledBoardIsAsleepWithinTwoSecondsAndNothingLevelPlacedStaysKinematic) {
  const std::vector<CubeController*> board = FillBoard(40);
  Run(2.0);
  for (CubeController* c : board) EXPECT_TRUE(c->body->IsSleeping()) << c->transform().position().z;
  const engine::PhysicsStats s = Stats();
  EXPECT_EQ(s.movingKinematicBodies, 0) << "a placed floor, rail or trigger turned kinematic, or the hands stay awake";
  EXPECT_LE(s.awakeBodies, 1) << "only the shooter's waiting cube may be awake";
}

TEST_F(BoardSleep, AShotWakesTheCubesItReachesAndTheFarOnesSleepOn) {
  const std::vector<CubeController*> board = FillBoard(40);
  Run(2.0);
  std::vector<glm::vec3> before;
  for (CubeController* c : board) before.push_back(c->transform().position());
  // Straight down the middle of the lane.
  host_->input().PointerDown({540, 700});
  Frame();
  host_->input().PointerUp({540, 700});
  Run(0.5);
  int woken = 0;
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (!board[i]->body->IsSleeping()) {
      ++woken;
    } else {
      EXPECT_EQ(board[i]->transform().position(), before[i]) << "a sleeping cube moved";
    }
  }
  EXPECT_GE(woken, 1) << "the shot hit nothing";
  EXPECT_LT(woken, static_cast<int>(board.size()) / 2) << "a shot woke the whole board";
}

// Once asleep, board cubes cost nothing per frame: their scripts stop (a
// field their frame update rewrites stays as set), the physics step writes no
// pose and dirties no transform. A shot stirs the cubes it wakes, and only
// those, and their scripts run again.
TEST_F(BoardSleep, RestingCubesRunNoScriptsAndAShotStirsOnlyTheCubesItWakes) {
  const std::vector<CubeController*> board = FillBoard(40);
  Run(2.0);
  for (CubeController* c : board) EXPECT_TRUE(c->IsResting()) << c->transform().position().z;
  std::vector<std::uint64_t> versions;
  for (CubeController* c : board) versions.push_back(c->transform().hierarchyVersion());
  // The frame update sets this from the shooter every frame.
  board[0]->isMainCube = true;
  Run(0.5);
  EXPECT_TRUE(board[0]->isMainCube) << "a resting cube's frame update ran";
  board[0]->isMainCube = false;
  const engine::PhysicsStats s = Stats();
  EXPECT_EQ(s.posesWritten, 0);
  EXPECT_LE(s.bodiesVisited, 2) << "only kinematic bodies (the hands) may be looked at";
  for (std::size_t i = 0; i < board.size(); ++i)
    EXPECT_EQ(board[i]->transform().hierarchyVersion(), versions[i]) << "a resting cube's transform was written";

  std::vector<glm::vec3> before;
  for (CubeController* c : board) before.push_back(c->transform().position());
  host_->input().PointerDown({540, 700});
  Frame();
  host_->input().PointerUp({540, 700});
  Run(0.3);
  int stirred = 0;
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (board[i]->transform().position() != before[i]) {
      ++stirred;
      EXPECT_FALSE(board[i]->IsResting()) << "a cube the shot moved still rests";
    } else {
      EXPECT_TRUE(board[i]->IsResting()) << "a cube the shot did not reach was stirred";
    }
  }
  EXPECT_GE(stirred, 1) << "the shot hit nothing";
  EXPECT_LT(stirred, static_cast<int>(board.size()) / 2);
}

// The timed board save writes nothing while the board rests, and the file
// then still holds what the game holds; the first change is written.
TEST_F(BoardSleep, TheTimedBoardSaveWritesOnlyWhenSomethingChanged) {
  const std::vector<CubeController*> board = FillBoard(12);
  Run(2.0);
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  const std::uint64_t writes = gm.saveWrites();
  Run(3.0);
  EXPECT_EQ(gm.saveWrites(), writes) << "an unchanged board was written again";
  const std::string onDisk = ReadSave();
  EXPECT_NE(onDisk.find("\"number\": 2048"), std::string::npos) << "the resting board is not on disk";

  gm.CubeManager->SetSpecifiedNumberToCube(*board[0], 8192);
  Run(1.1);
  EXPECT_EQ(gm.saveWrites(), writes + 1);
  EXPECT_NE(ReadSave().find("\"number\": 8192"), std::string::npos);
  gm.GameData.playerData->currentRound += 1;
  Run(1.1);
  EXPECT_EQ(gm.saveWrites(), writes + 2) << "a change of the player's data alone must be written too";
}

}  // namespace
