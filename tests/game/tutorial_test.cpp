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
#include "Managers/UIManager.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/TaskCube.h"
#include "engine/physics/rigidbody.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/json.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Tutorial::TutorialOverlay;

class TutorialTest : public test::GameFixture {
 protected:
  // Past the first tutorial and into play, as a first player gets there.
  Brenvo::Managers::GameManager& IntoFirstPlay() {
    Start();
    Run(1.2);
    auto& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
    overlay.NextStep();
    overlay.NextStep();
    Run(0.5);
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    return *Brenvo::Managers::GameManager::Instance;
  }
  // Two apple 2s lying at x on the board touch and merge into an apple 4.
  void MergeTwoApples(float x) {
    auto& cubes = *Brenvo::Managers::GameManager::Instance->CubeManager;
    auto place = [&](float z, float vz) {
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
    auto* a = place(12, 0);
    auto* b = place(10, 6);
    b->gameObject().GetComponent<Brenvo::Gameplay::Cube::CubeCollision>()->OnCollisionAnotherCube(*a);
  }
};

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

// The hint under each step names what moves it on: a tap for a text step, the
// release for the let-go step, which a tap does not close.
TEST_F(TutorialTest, TheHintNamesWhatMovesTheStepOn) {
  Start();
  Run(0.1);
  TutorialOverlay& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  struct Case { const char* tutorial; int taps; const char* hint; };
  for (const Case c : {Case{"1.1", 0, "Tap to continue"}, Case{"1.2", 0, "Let go to shoot"}, Case{"1.3", 1, "Tap to continue"}}) {
    SCOPED_TRACE(c.tutorial);
    overlay.LoadTutorial(c.tutorial);
    for (int i = 0; i < c.taps; ++i) overlay.NextStep();
    engine::GameObject* hint = host_->runtime().Find("tutorialHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<engine::ui::Text>()->text(), c.hint);
  }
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
  Brenvo::Managers::GameManager* gm = &IntoFirstPlay();
  auto& overlay = *gm->TutorialGate->overlay();
  MergeTwoApples(-2);
  MergeTwoApples(2);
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

// The step that points at the task finds it in the top panel (and on the
// pyramid), while the apple 4 the merge made waits: it is delivered, and the
// moves counted, only once the step is closed.
TEST_F(TutorialTest, TheTaskStepShowsTheTutorialTaskBeforeItIsDelivered) {
  Brenvo::Managers::GameManager& gm = IntoFirstPlay();
  auto& overlay = *gm.TutorialGate->overlay();
  auto images = [&] { return gm.UIManager->TaskImages(); };
  EXPECT_TRUE(images().empty());
  MergeTwoApples(0);
  Frame();
  ASSERT_EQ(overlay.CurrentName(), "1.3");
  const int moves = gm.currentTaskMoveCount;
  while (overlay.CurrentStep() + 1 < static_cast<int>(Brenvo::Data::GameAssets::Get().FindTutorial("1.3")->steps.size())) {
    overlay.NextStep();
    Frame();
  }
  ASSERT_EQ(images().size(), 1u);
  EXPECT_EQ(images()[0].number, 4);
  EXPECT_EQ(images()[0].fruit, Brenvo::Gameplay::Cube::FruitType::Apple);
  EXPECT_FALSE(images()[0].completed);
  EXPECT_EQ(gm.UIManager->taskImagePrefab->transform().localScale(), glm::vec3(1.0f));
  auto* pyramid = gm.LevelManager->CurrentPyramid();
  ASSERT_FALSE(pyramid->taskCubes.empty());
  EXPECT_TRUE(pyramid->taskCubes[0]->gameObject().activeSelf());
  EXPECT_EQ(pyramid->taskCubes[0]->shownNumber(), 4);
  // The ring is on the task's row, in the top panel.
  engine::GameObject* ring = host_->runtime().Find("tutorialHighlight");
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(engine::ui::RectTransform::Of(*ring).ScreenCenter().y, 1500.0f);
  EXPECT_EQ(gm.CubeManager->cubesInScene().size(), 1u) << "delivered before the step closed";
  EXPECT_EQ(gm.currentTaskMoveCount, moves);

  overlay.NextStep();
  Run(TutorialOverlay::kFadeSeconds + 0.1);
  ASSERT_EQ(images().size(), 1u);
  EXPECT_TRUE(images()[0].completed);
  EXPECT_TRUE(gm.CubeManager->cubesInScene().empty());
}

// Between the steps the player is never left without a word: once the
// welcome has closed, play shows what to do (aim) until a drag begins it; a
// tap that aims nothing brings the prompt back; after the first shot it says
// to shoot again, until that shot. The prompt lets every touch through and
// stays away from the menu, which says the same.
TEST_F(TutorialTest, APromptSaysWhatToDoUntilThePlayerDoesIt) {
  Start();
  Run(1.2);
  TutorialOverlay& overlay = *Brenvo::Managers::GameManager::Instance->TutorialGate->overlay();
  ASSERT_EQ(overlay.CurrentName(), "1.1");
  EXPECT_EQ(overlay.ShownPrompt(), "") << "a prompt over the welcome";
  overlay.NextStep();
  overlay.NextStep();
  Run(0.5);
  EXPECT_EQ(overlay.ShownPrompt(), "") << "a prompt over the menu";
  Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
  Frame();
  const std::string aim = "Drag left or right to aim";
  EXPECT_EQ(overlay.ShownPrompt(), aim);
  engine::GameObject* banner = host_->runtime().Find("tutorialPrompt");
  ASSERT_NE(banner, nullptr) << "the prompt is not on the screen";
  EXPECT_FALSE(host_->ui().IsPointOverUI(engine::ui::RectTransform::Of(*banner).ScreenCenter())) << "the prompt takes touches";

  auto& input = host_->input();
  const glm::vec2 at{540, 700};
  input.PointerDown(at);
  Frame();
  EXPECT_EQ(overlay.ShownPrompt(), "") << "shown under the finger";
  input.PointerUp(at);
  Frame();
  EXPECT_EQ(overlay.ShownPrompt(), aim) << "a tap that aimed nothing took the prompt away";

  // The aim: the let-go step opens and the prompt's work is done.
  input.PointerDown(at);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove(at + glm::vec2(25.0f * static_cast<float>(i), 0));
    Frame();
  }
  ASSERT_EQ(overlay.CurrentName(), "1.2");
  EXPECT_EQ(overlay.ShownPrompt(), "");
  input.PointerUp(at + glm::vec2(250, 0));
  Frame();
  ASSERT_EQ(Brenvo::Managers::GameManager::Instance->currentTaskMoveCount, 9) << "the release did not shoot";
  Run(0.5);
  EXPECT_EQ(overlay.ShownPrompt(), "") << "shown while the shooter is held";
  Run(1.0);
  const std::string again = "Shoot another 2 onto the first one";
  EXPECT_EQ(overlay.ShownPrompt(), again);
  input.PointerDown(at);
  Frame();
  input.PointerUp(at);
  Frame();
  ASSERT_EQ(Brenvo::Managers::GameManager::Instance->currentTaskMoveCount, 8);
  Run(1.0);
  EXPECT_EQ(overlay.ShownPrompt(), "") << "the prompt outlived the shot it asked for";
}
