#include <gtest/gtest.h>

#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Player/ScreenDrag.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;

class Aiming : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WritePlayedSave();
    Start();
    Run(1.6);  // past the loading screen and the first cooldown
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    player_ = GameManager::Instance->LevelManager->currentPlayer;
    ASSERT_NE(player_, nullptr);
    movement_ = player_->PlayerMovement();
  }
  // Presses at x, moves by dx pixels over `steps` frames; stays pressed.
  void Drag(float x, float dx, int steps) {
    host_->input().PointerDown({x, 700});
    Frame();
    for (int i = 1; i <= steps; ++i) {
      host_->input().PointerMove({x + dx * static_cast<float>(i) / static_cast<float>(steps), 700});
      Frame();
    }
  }
  void Lift(float x) {
    host_->input().PointerUp({x, 700});
    Frame();
  }
  float ShooterX() const { return movement_->visualTransform->localPosition().x; }
  Brenvo::Gameplay::Player::PlayerController* player_ = nullptr;
  Brenvo::Gameplay::Player::PlayerMovement* movement_ = nullptr;
};

TEST_F(Aiming, ATenthOfTheScreenMovesOneUnitTheFingersWay) {
  Drag(400, 108, 1);
  EXPECT_NEAR(ShooterX(), 1.0f, 1e-3f);
  Drag(508, -216, 4);
  EXPECT_NEAR(ShooterX(), -1.0f, 1e-3f);
}

TEST_F(Aiming, NeverLeavesTheClampRange) {
  Drag(100, 2000, 10);
  EXPECT_FLOAT_EQ(ShooterX(), movement_->movementSettings.clampX.y);
  Drag(900, -5000, 10);
  EXPECT_FLOAT_EQ(ShooterX(), movement_->movementSettings.clampX.x);
}

TEST_F(Aiming, DragDuringTheShotCooldownIsLost) {
  Drag(540, 0, 1);
  Lift(540);  // shoots; the next cube is in cooldown
  ASSERT_TRUE(player_->inCooldown);
  Drag(540, 300, 3);
  EXPECT_FLOAT_EQ(ShooterX(), 0.0f);
  Run(player_->shootCooldown + 0.05);
  EXPECT_FALSE(player_->inCooldown);
  // The finger is still down: later movement counts, the earlier does not.
  host_->input().PointerMove({940, 700});
  Frame();
  EXPECT_NEAR(ShooterX(), (940.0f - 840.0f) / 108.0f, 1e-3f);
}

TEST_F(Aiming, ReleaseOverAButtonNeverShoots) {
  const int moves = GameManager::Instance->currentTaskMoveCount;
  // The top panel takes pointer hits.
  glm::vec2 p;
  ASSERT_TRUE(host_->ui().FindTapPoint("topMainPanel", p));
  host_->input().PointerDown(p);
  Frame();
  host_->input().PointerUp(p);
  Frame();
  EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves);
  Drag(540, 0, 1);
  Lift(540);
  EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves - 1);
}

TEST_F(Aiming, AQuickTapShootsLikeASlowOne) {
  const int moves = GameManager::Instance->currentTaskMoveCount;
  // Down and up inside one frame, as a fast click or a touch often is.
  host_->input().PointerDown({540, 700});
  host_->input().PointerUp({540, 700});
  Frame();
  EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves - 1);
  EXPECT_TRUE(player_->inCooldown);
  EXPECT_FLOAT_EQ(ShooterX(), 0.0f);
  // Over a button the quick tap is a click, never a shot.
  Run(player_->shootCooldown + 0.05);
  glm::vec2 p;
  ASSERT_TRUE(host_->ui().FindTapPoint("topMainPanel", p));
  host_->input().PointerDown(p);
  host_->input().PointerUp(p);
  Frame();
  EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves - 1);
}

// The touch on the menu that starts play goes on as an aim from where it went
// down, in the finger's direction, and its release does not shoot.
TEST_F(Aiming, TheTouchThatStartsPlayAimsFromWhereItWentDown) {
  struct Case { float dx; };
  for (const Case c : {Case{-216}, Case{216}}) {
    SCOPED_TRACE(c.dx);
    Restart();
    Run(1.6);
    player_ = GameManager::Instance->LevelManager->currentPlayer;
    ASSERT_NE(player_, nullptr);
    movement_ = player_->PlayerMovement();
    const int moves = GameManager::Instance->currentTaskMoveCount;
    glm::vec2 start;
    ASSERT_TRUE(host_->ui().FindTapPoint("startButtonEventTrigger", start));
    ASSERT_EQ(GameManager::Instance->CurrentState(), Brenvo::Managers::GameState::Menu);
    Drag(start.x, c.dx, 4);
    ASSERT_EQ(GameManager::Instance->CurrentState(), Brenvo::Managers::GameState::InGame);
    EXPECT_NEAR(ShooterX(), c.dx / 108.0f, 1e-3f);
    Lift(start.x + c.dx);
    EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves);
  }
}

TEST(ScreenDragInput, ReportsOnlyTheMovementSinceTheLastFrame) {
  engine::Runtime rt;
  engine::Input input;
  rt.SetService<engine::Input>(&input);
  auto* drag = rt.CreateObject("drag")->AddComponent<Brenvo::Gameplay::Player::ScreenDrag>();
  input.PointerDown({100, 50});
  EXPECT_EQ(drag->GetInput(), glm::vec3(0));
  input.BeginFrame();
  input.PointerMove({110, 50});
  EXPECT_EQ(drag->GetInput(), glm::vec3(-200, 0, 0));
  input.BeginFrame();
  EXPECT_EQ(drag->GetInput(), glm::vec3(0));  // held still
  input.PointerUp({110, 50});
  EXPECT_EQ(drag->GetInput(), glm::vec3(0));
}
