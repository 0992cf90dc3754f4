#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;

// Plays many shots with random aim through level ends, out-of-moves panels
// and falls, checking after every shot that the board's bookkeeping holds.
class Soak : public test::GameFixture {
 protected:
  void Tap(const char* name) {
    glm::vec2 p;
    if (!host_->ui().FindTapPoint(name, p)) return;
    host_->input().PointerDown(p);
    Frame();
    host_->input().PointerUp(p);
    Frame();
  }
  void CheckBoard() {
    GameManager& gm = *GameManager::Instance;
    const auto& board = gm.CubeManager->cubesInScene();
    std::set<const CubeController*> seen;
    for (const CubeController* c : board) {
      ASSERT_TRUE(seen.insert(c).second) << "a cube is listed twice";
      // Listed cubes are out of the pool, except ones delivered and waiting
      // to be swallowed, which leave the list first.
      ASSERT_TRUE(c->gameObject().activeSelf()) << "a pooled cube is still on the board list";
    }
    if (auto* player = gm.LevelManager->currentPlayer; player && player->currentCube) {
      ASSERT_EQ(seen.count(player->currentCube), 0u) << "the shooter's cube is on the board list";
    }
  }
};

TEST_F(Soak, ManyShotsKeepTheBoardConsistent) {
  WritePlayedSave(2);
  Start();
  Run(1.2);
  Tap("startButtonEventTrigger");
  engine::Random aim(99);
  int fails = 0, outOfMoves = 0, levelEnds = 0;
  for (int shot = 0; shot < 150; ++shot) {
    GameManager& gm = *GameManager::Instance;
    if (gm.CurrentState() == GameState::Fail) {
      ++fails;
      Run(0.2);
      Tap("retryButton");
      Run(1.3);
    }
    if (gm.UIManager->levelFailed->activeSelf()) {
      ++outOfMoves;
      // Five more moves; when the gold is short, a pack from the shop first.
      Run(0.3);
      Tap("buyMoves");
      Frame();
      if (gm.UIManager->levelFailed->activeSelf()) {
        Tap("gold_605");
        Frame();
        Tap("buyMoves");
        Frame();
      }
      ASSERT_FALSE(gm.UIManager->levelFailed->activeSelf()) << "moves were bought";
      ASSERT_EQ(gm.currentTaskMoveCount, 5);
    }
    if (gm.UIManager->LevelEnding->activeSelf()) {
      ++levelEnds;
      Tap("nextLevelBtn");
      Run(1.3);
    }
    if (gm.CurrentState() == GameState::Menu) Tap("startButtonEventTrigger");
    const float x = aim.Range(200.0f, 880.0f);
    host_->input().PointerDown({540, 700});
    Frame();
    for (int i = 1; i <= 4; ++i) {
      host_->input().PointerMove({540 + (x - 540) * static_cast<float>(i) / 4, 700});
      Frame();
    }
    host_->input().PointerUp({x, 700});
    Frame();
    Run(0.55);
    CheckBoard();
    if (HasFatalFailure()) return;
  }
  // The run went through the game's turns, not just one long level.
  EXPECT_GT(outOfMoves + levelEnds + fails, 0);
  RecordProperty("levelEnds", levelEnds);
  RecordProperty("outOfMoves", outOfMoves);
  RecordProperty("fails", fails);
  // The pool grew only as far as the busiest board needed.
  EXPECT_LT(GameManager::Instance->CubeManager->cubesInScene().size(), 60u);
}
