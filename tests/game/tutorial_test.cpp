#include <gtest/gtest.h>

#include "Managers/LevelManager.h"
#include "Managers/TutorialGate.h"
#include "Data/GameAssets.h"
#include "Gameplay/Cube/CubeCollision.h"
#include "Gameplay/Cube/CubeController.h"
#include "Managers/AudioManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/physics/rigidbody.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/json.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Tutorial::TutorialOverlay;

class TutorialTest : public test::GameFixture {};

TEST_F(TutorialTest, StepsThroughFadesOutAndCompletesOnce) {
  Start();
  Run(0.1);
  TutorialOverlay& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  int completed = 0, onceCalls = 0;
  overlay.OnTutorialComplete.Add([&] { ++completed; });
  overlay.AddCompletionHandlerOnce([&] { ++onceCalls; });
  overlay.LoadTutorial("1.3");
  const auto steps = Brenvo::Data::GameAssets::Get().FindTutorial("1.3")->steps.size();
  ASSERT_GE(steps, 2u);
  for (std::size_t i = 1; i < steps; ++i) {
    overlay.NextStep();
    EXPECT_EQ(overlay.CurrentStep(), static_cast<int>(i));
  }
  overlay.NextStep();  // last step: the fade starts
  overlay.NextStep();  // ignored while fading
  EXPECT_TRUE(overlay.IsOpen());
  Run(TutorialOverlay::kFadeSeconds + 0.05);
  EXPECT_FALSE(overlay.IsOpen());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(onceCalls, 1);
  overlay.LoadTutorial("PushTutorial");
  overlay.Close();
  Run(TutorialOverlay::kFadeSeconds + 0.05);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(onceCalls, 1);  // removed itself
}

TEST_F(TutorialTest, UnknownTutorialShowsNothing) {
  Start();
  Run(0.1);
  Brenvo::Managers::GameManager::Instance->TutorialGate->overlay()->LoadTutorial("9.9");
  EXPECT_FALSE(Brenvo::Managers::GameManager::Instance->TutorialGate->overlay()->IsOpen());
}

TEST(TutorialAssets, BadFileNamesTheFieldAndRequiredTutorialsAreChecked) {
  const std::string dir = ::testing::TempDir() + "/brenvo-bad-assets";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::string(BRENVO_ASSET_DIR) + "/data", dir + "/data", std::filesystem::copy_options::recursive);
  std::ofstream(dir + "/data/tutorials.json") << R"({"tutorials": [{"name": "1.1", "steps": [{"txt": "hi"}]}]})";
  try {
    Brenvo::Data::GameAssets::Load(dir);
    FAIL();
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("tutorials.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("tutorials[0].steps[0].text"), std::string::npos) << e.what();
  }
  std::ofstream(dir + "/data/tutorials.json") << R"({"tutorials": [{"name": "1.1", "steps": [{"text": "hi"}]}]})";
  try {
    Brenvo::Data::GameAssets::Load(dir);
    FAIL();
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("1.2"), std::string::npos) << e.what();
  }
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
}

TEST_F(TutorialTest, StepsWithATargetRingItAndMoveThePopupAside) {
  Start();
  Run(0.1);
  TutorialOverlay& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  overlay.LoadTutorial("1.1");  // step 0: no target; step 1: the shooter
  engine::GameObject* ring = host_->runtime().Find("tutorialHighlight");
  EXPECT_EQ(ring, nullptr);  // inactive objects are not found
  overlay.NextStep();
  ring = host_->runtime().Find("tutorialHighlight");
  ASSERT_NE(ring, nullptr);
  glm::vec2 popup;
  ASSERT_TRUE(host_->ui().FindTapPoint("tutorialPopup", popup));
  // The shooter sits in the lower half of the screen; the popup moved above it.
  EXPECT_GT(popup.y, 960.0f);
}

// A text step asks for a tap and takes one anywhere, not only on the popup;
// the ring stays on its target while the target moves.
TEST_F(TutorialTest, ATapAnywhereMovesAStepOnAndTheRingFollowsItsTarget) {
  Start();
  Run(0.1);
  TutorialOverlay& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  overlay.LoadTutorial("1.1");  // step 0: no target; step 1: the shooter
  Frame();
  const glm::vec2 farFromThePopup{100.0f, 1800.0f};
  host_->input().PointerDown(farFromThePopup);
  Frame();
  host_->input().PointerUp(farFromThePopup);
  Frame();
  ASSERT_EQ(overlay.CurrentStep(), 1);
  engine::GameObject* ring = host_->runtime().Find("tutorialHighlight");
  engine::GameObject* shooter = host_->runtime().Find("Shooter");
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(shooter, nullptr);
  const glm::vec2 before = engine::ui::RectTransform::Of(*ring).anchoredPosition();
  shooter->transform().SetPosition(shooter->transform().position() + glm::vec3(3.0f, 0.0f, 0.0f));
  Frame();
  const glm::vec2 after = engine::ui::RectTransform::Of(*ring).anchoredPosition();
  EXPECT_GT(std::abs(after.x - before.x), 20.0f) << "the ring stayed where the shooter was";
}

TEST_F(TutorialTest, TwoMergesBeforeTheStepClosesEndTheTutorialOnce) {
  Start();
  Run(1.2);
  auto& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  overlay.NextStep();
  overlay.NextStep();
  Run(0.5);
  Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
  auto* gm = Brenvo::Managers::GameManager::Instance;
  auto& cubes = *gm->CubeManager;
  auto place = [&](float x, float z, float vz) {
    auto* c = cubes.GetCube();
    c->fruitType = Brenvo::Gameplay::Cube::FruitType::Apple;
    cubes.SetSpecifiedNumberToCube(*c, 2);
    c->Unparent();
    c->body->SetConstraints(engine::kFreezeNone);
    c->transform().SetPosition({x, 1, z});
    c->body->SetVelocity({0, 0, vz});
    c->gameObject().GetComponent<Brenvo::Gameplay::Cube::CubeCollision>()->FixedUpdate();
    return c;
  };
  auto* a = place(-2, 12, 0);
  auto* b = place(-2, 10, 6);
  b->gameObject().GetComponent<Brenvo::Gameplay::Cube::CubeCollision>()->OnCollisionAnotherCube(*a);
  auto* c = place(2, 12, 0);
  auto* d = place(2, 10, 6);
  d->gameObject().GetComponent<Brenvo::Gameplay::Cube::CubeCollision>()->OnCollisionAnotherCube(*c);
  ASSERT_EQ(overlay.CurrentName(), "1.3");
  gm->AudioManager->TakePlayed();
  while (overlay.IsOpen()) {
    overlay.NextStep();
    Run(0.1);
  }
  Run(8.0);
  EXPECT_TRUE(gm->GameData.playerData->playedMainTutorial);
  EXPECT_EQ(gm->GameData.playerData->currentLevel, 2);  // one level ending, not two
  const auto sounds = gm->AudioManager->TakePlayed();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TaskCompleted"), 1);
}
