#include <gtest/gtest.h>

#include "Managers/GameManager.h"
#include "Managers/TutorialGate.h"
#include "Tutorial/TutorialOverlay.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;
using Brenvo::Managers::TutorialGate;

// The gate of a running game, with the save's tutorial flag and the
// overlay's shoot step set by each case.
class TutorialGateTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Run(0.1);
    gm_ = GameManager::Instance;
    gate_ = gm_->TutorialGate;
    ASSERT_NE(gate_, nullptr);
    ASSERT_NE(gate_->overlay(), nullptr);
  }
  void Set(bool played, bool shootStep) {
    gm_->GameData.playerData->playedMainTutorial = played;
    gate_->overlay()->playingShootTutorial = shootStep;
  }
  GameManager* gm_ = nullptr;
  TutorialGate* gate_ = nullptr;
};

TEST_F(TutorialGateTest, AimingAndShootingFollowTheMainTutorialsSteps) {
  struct Case {
    bool played, shootStep, canMove, canShoot;
    bool pressOpensShootStep, releaseShoots;
  };
  const Case cases[] = {
      // During the tutorial: the first press with aiming allowed opens the shoot step...
      {false, false, true, false, true, false},
      // ...but not before aiming is allowed, nor a second time, nor once the step is on.
      {false, false, false, false, false, false},
      {false, false, true, true, false, false},
      {false, true, true, false, false, false},
      // A release shoots only in the shoot step, once shooting is allowed.
      {false, true, true, true, false, true},
      {false, true, false, true, false, true},
      {false, false, true, true, false, false},
      // After the tutorial every release shoots and no press opens a step.
      {true, false, false, false, false, true},
      {true, false, true, false, false, true},
      {true, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "played " << c.played << " shootStep " << c.shootStep << " canMove " << c.canMove
                                    << " canShoot " << c.canShoot);
    Set(c.played, c.shootStep);
    EXPECT_EQ(gate_->PressOpensShootStep(c.canMove, c.canShoot), c.pressOpensShootStep);
    EXPECT_EQ(gate_->ReleaseShoots(c.canShoot), c.releaseShoots);
  }
}

TEST_F(TutorialGateTest, TheRestOfThePlayIsUnlockedByTheMainTutorial) {
  for (bool played : {false, true}) {
    SCOPED_TRACE(played ? "played" : "in the tutorial");
    Set(played, false);
    EXPECT_EQ(gate_->MainTutorialPlayed(), played);
    EXPECT_EQ(gate_->StartsFree(), played);
    EXPECT_EQ(gate_->MovesCanRunOut(), played);
    EXPECT_EQ(gate_->MergePausesShooter(), !played);
    EXPECT_EQ(gate_->HandsSwallowStrayCubes(), !played);
    // The hands push at a full board (anger 100), only after the tutorial.
    EXPECT_FALSE(gate_->HandsPush(99.9f));
    EXPECT_EQ(gate_->HandsPush(100.0f), played);
  }
}

TEST_F(TutorialGateTest, ThePushTutorialShowsOnceAtFourFifthsWhateverTheMainTutorial) {
  for (bool played : {false, true}) {
    Set(played, false);
    EXPECT_FALSE(gate_->ShowsPushTutorial(false, 79.9f));
    EXPECT_TRUE(gate_->ShowsPushTutorial(false, 80.0f));
    EXPECT_FALSE(gate_->ShowsPushTutorial(true, 100.0f));
  }
}

TEST_F(TutorialGateTest, WithoutASaveNothingIsUnlocked) {
  gm_->GameData.playerData.reset();
  EXPECT_FALSE(gate_->MainTutorialPlayed());
  EXPECT_FALSE(gate_->ReleaseShoots(false));
}

TEST_F(TutorialGateTest, ShowsTutorialsOnTheScenesOverlayAndCallsBackOnceWhenClosed) {
  Brenvo::Tutorial::TutorialOverlay& overlay = *gate_->overlay();
  Run(1.2);  // past the first-run tutorial the game opens itself
  overlay.Close();
  Run(0.5);
  ASSERT_FALSE(overlay.IsOpen());
  int closed = 0;
  gate_->ShowTutorial("PushTutorial", [&closed] { ++closed; });
  EXPECT_TRUE(overlay.IsOpen());
  EXPECT_EQ(overlay.CurrentName(), "PushTutorial");
  overlay.Close();
  Run(0.5);
  EXPECT_EQ(closed, 1);
  gate_->ShowTutorial("PushTutorial");
  overlay.Close();
  Run(0.5);
  EXPECT_EQ(closed, 1);

  gate_->BeginShootStep();
  EXPECT_TRUE(overlay.playingShootTutorial);

  // A scene without its overlay shows nothing and never calls back.
  gate_->SetOverlay(nullptr);
  EXPECT_FALSE(gate_->CanShowTutorials());
  gate_->ShowTutorial("PushTutorial", [&closed] { ++closed; });
  EXPECT_FALSE(overlay.IsOpen());
}

TEST_F(TutorialGateTest, AReloadedSceneHandsItsOverlayToTheGateThatStays) {
  host_->runtime().LoadScene(1);
  Frame();
  Frame();
  ASSERT_EQ(GameManager::Instance, gm_);
  ASSERT_EQ(gm_->TutorialGate, gate_);
  Brenvo::Tutorial::TutorialOverlay* overlay = gate_->overlay();
  ASSERT_NE(overlay, nullptr);  // the first overlay went with its scene
  EXPECT_TRUE(gate_->CanShowTutorials());
  gate_->ShowTutorial("PushTutorial");
  EXPECT_TRUE(overlay->IsOpen());
}

// Only the "let go" step takes a release, and only during the main tutorial:
// it closes the step and begins the shoot step.
TEST_F(TutorialGateTest, OnlyTheLetGoStepTakesTheRelease) {
  struct Case {
    const char* tutorial;  // open in the overlay, or null
    bool played;
    bool takes;
  };
  const Case cases[] = {
      {TutorialGate::kLetGoTutorial.data(), false, true},
      {TutorialGate::kLetGoTutorial.data(), true, false},
      {"1.1", false, false},
      {"1.3", false, false},
      {nullptr, false, false},
  };
  Brenvo::Tutorial::TutorialOverlay& overlay = *gate_->overlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial ? c.tutorial : "none");
    Set(c.played, false);
    if (c.tutorial) overlay.LoadTutorial(c.tutorial);
    EXPECT_EQ(gate_->TakeLetGoRelease(), c.takes);
    EXPECT_EQ(overlay.playingShootTutorial, c.takes);
    if (c.takes) {
      EXPECT_FALSE(gate_->TakeLetGoRelease()) << "the step took a second release while it fades";
    }
    Run(Brenvo::Tutorial::TutorialOverlay::kFadeSeconds + 0.05);
    if (c.takes) {
      EXPECT_FALSE(overlay.IsOpen());
    }
    overlay.Close();
    Run(Brenvo::Tutorial::TutorialOverlay::kFadeSeconds + 0.05);
  }
}
