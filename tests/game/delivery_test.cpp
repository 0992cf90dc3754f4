/*
 * Checks how cubes on the board are handed over to the pyramid's task, and what follows when the
 * task is complete. Each test sets a small task of its own, places cubes by hand and calls
 * CheckTaskCompleted, which takes matching cubes off the board at once. The sound, the level's end
 * and the end panel come seconds later, so the tests run the clock between their checks. Some of
 * them step into that delay with repeated checks, a failed run or a restart, to see that the level
 * ends once or not at all.
 */
#include <gtest/gtest.h>

#include "Managers/LevelManager.h"
#include "Managers/TutorialGate.h"
#include "Data/PyramidTask.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/UIManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game_fixture.h"

using Brenvo::Data::FruitRequirement;
using Brenvo::Data::PyramidTask;
using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Gameplay::Cube::FruitType;
using Brenvo::Gameplay::Pyramid::PyramidManager;
using Brenvo::Managers::EventManager;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;

// Holds the running game and its current pyramid for the tests. Both pointers are filled in SetUp
// and belong to the game.
class Delivery : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WritePlayedSave(4);
    Start();
    Run(1.2);
    EventManager::Raise(GameState::InGame);
    gm_ = GameManager::Instance;
    pyramid_ = Brenvo::Managers::GameManager::Instance->LevelManager->CurrentPyramid();
    // Clears the board once play has begun, so the counts below cover just the cubes a test places
    // itself.
    gm_->CubeManager->ClearBoard();
  }
  // Replaces the level's own task. The control lists have to be reset after the new task is in
  // place, or progress would still be kept against the old one.
  void SetTask(std::vector<FruitRequirement> requirements) {
    PyramidTask task;
    task.maxCubeCount = 20;
    task.numberOfMoves = 15;
    task.requirements = std::move(requirements);
    pyramid_->currentTask = task;
    pyramid_->ResetTaskControlLists();
  }
  // Takes a cube from the manager, as play does, and puts it on the board list. The order of the
  // calls matters to the tests, since of two equal cubes the one added first is delivered.
  CubeController* Place(int number, FruitType fruit, float z) {
    CubeController* c = gm_->CubeManager->GetCube();
    c->fruitType = fruit;
    gm_->CubeManager->SetSpecifiedNumberToCube(*c, number);
    c->Unparent();
    c->transform().SetPosition({0, 1, z});
    gm_->CubeManager->AddToBoard(c);
    return c;
  }
  GameManager* gm_ = nullptr;
  PyramidManager* pyramid_ = nullptr;
};

TEST_F(Delivery, FirstAddedMatchingCubeIsDeliveredAndTheOtherStays) {
  // The corn is never placed, so the task stays open and no level ending gets mixed into the
  // checks.
  SetTask({FruitRequirement(FruitType::Apple, 1, {16}, {2}), FruitRequirement(FruitType::Corn, 1, {8}, {2})});
  CubeController* first = Place(16, FruitType::Apple, 12);
  CubeController* second = Place(16, FruitType::Apple, 9);
  pyramid_->CheckTaskCompleted();
  ASSERT_EQ(gm_->CubeManager->cubesInScene().size(), 1u);
  // The cube that stays has the smaller z, so it is the order of adding that decides here, not the
  // nearness to z = 0.
  EXPECT_EQ(gm_->CubeManager->cubesInScene()[0], second);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(pyramid_->IsDelivered(16, FruitType::Apple));
  EXPECT_FALSE(pyramid_->AreAllRequirementsCompleted());
  // Its return to the pool comes 2.5 s after the match, with the sound at 1.5 s.
  Run(1.6);
  EXPECT_EQ(gm_->AudioManager->TakePlayed(), (std::vector<std::string>{"CubesToPyramid"}));
}

TEST_F(Delivery, OneCubeServesTheSamePairInTwoRequirements) {
  // Apple 8 is asked for twice, but a single delivery ticks it off in both requirements. What
  // remains is the 32, which then completes the task.
  SetTask({FruitRequirement(FruitType::Apple, 1, {8}, {2}), FruitRequirement(FruitType::Apple, 2, {8, 32}, {2})});
  Place(8, FruitType::Apple, 12);
  Place(8, FruitType::Apple, 10);
  pyramid_->CheckTaskCompleted();
  EXPECT_EQ(gm_->CubeManager->cubesInScene().size(), 1u);  // the second 8 is not needed
  EXPECT_FALSE(pyramid_->AreAllRequirementsCompleted());
  Place(32, FruitType::Apple, 11);
  pyramid_->CheckTaskCompleted();
  EXPECT_TRUE(pyramid_->AreAllRequirementsCompleted());
}

TEST_F(Delivery, LevelEndsOnceEvenWhenChecksRepeatWithinTheDelay) {
  SetTask({FruitRequirement(FruitType::Corn, 1, {4}, {2})});
  const int level = gm_->GameData.playerData->currentLevel;
  Place(4, FruitType::Corn, 12);
  // The checks come at 0, 0.5 and 1.5 s, and the first one's ending falls due at 2 s. Had the
  // later ones started endings of their own, these would come at 2.5 and 3.5 s and raise the level
  // again before the last look at 5.5 s.
  pyramid_->CheckTaskCompleted();
  Run(0.5);
  pyramid_->CheckTaskCompleted();  // a merge in the 2 s before the level ends
  Run(1.0);
  pyramid_->CheckTaskCompleted();
  Run(1.0);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, level + 1);
  Run(3.0);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, level + 1);
  // The level-end panel comes 4 s after the level ends.
  Run(1.2);
  EXPECT_TRUE(gm_->UIManager->LevelEnding->activeSelf());
  EXPECT_NE(ReadSave().find("\"currentLevel\": " + std::to_string(level + 1)), std::string::npos);
}

TEST_F(Delivery, TaskCompletedInFailResetsProgressWithoutSound) {
  SetTask({FruitRequirement(FruitType::Corn, 1, {4}, {2})});
  Place(4, FruitType::Corn, 12);
  EventManager::Raise(GameState::Fail);
  // Throws away what was played so far, so the loop below judges just the sounds that follow the
  // check.
  gm_->AudioManager->TakePlayed();
  pyramid_->CheckTaskCompleted();
  Run(2.2);
  // The level falls back to 1 from the save's 4 instead of rising to 5, yet the tutorial stays
  // marked as played.
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, 1);
  EXPECT_TRUE(gm_->GameData.playerData->playedMainTutorial);
  for (const auto& s : gm_->AudioManager->TakePlayed()) EXPECT_NE(s, "TaskCompleted");
  EXPECT_TRUE(pyramid_->_listOfCompletedNumbers.empty());
}

TEST_F(Delivery, ClearOutReturnsEveryBoardCubeWithinSevenTenths) {
  SetTask({FruitRequirement(FruitType::Corn, 1, {4}, {2})});
  std::vector<CubeController*> rest;
  // Five cubes the task does not ask for, at z = 6, 8, 10, 12 and 14. They stay on the board after
  // the corn is delivered, for the clear-out to collect.
  for (int i = 0; i < 5; ++i) rest.push_back(Place(2, FruitType::Apple, 6.0f + 2.0f * static_cast<float>(i)));
  Place(4, FruitType::Corn, 18);
  pyramid_->CheckTaskCompleted();
  // One frame more than the 2 s delay, so the ending has surely run, while the cubes themselves
  // are still on their way out.
  Run(2.0 + 1.0 / 60);  // LevelEnding: the board list is emptied and saved at once
  EXPECT_TRUE(gm_->CubeManager->cubesInScene().empty());
  EXPECT_NE(ReadSave().find("\"groundedCubeData\": []"), std::string::npos);
  Run(0.7);
  for (auto* c : rest) EXPECT_FALSE(c->gameObject().activeSelf());
}

TEST_F(Delivery, TaskImagesMatchEntriesAndCloseByFruit) {
  gm_->UIManager->ClearTasks();
  // Gives five images in this order: apple 8 and 16 at 0 and 1, then corn 4, 32 and 64 at 2, 3 and
  // 4. The checks below go by these places.
  for (const auto& r : std::vector<FruitRequirement>{{FruitType::Apple, 2, {8, 16}, {2}}, {FruitType::Corn, 3, {4, 32, 64}, {2}}})
    for (int n : r.taskList) gm_->UIManager->TaskUiSetup(n, r.fruitType);
  engine::Log::StartCapture();
  // No aubergine is in the task. The call must leave one warning in the log and carry on.
  gm_->UIManager->CloseTaskImage(FruitType::Aubergine, {0, 0, 0});
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("[warning] no task image for Aubergine"), 1);
  gm_->UIManager->CloseTaskImage(FruitType::Apple, {540, 900, 0});
  auto images = gm_->UIManager->TaskImages();
  ASSERT_EQ(images.size(), 5u);
  EXPECT_FALSE(images[0].completed);
  EXPECT_TRUE(images[1].completed);  // no number given: the last apple image
  // The delivered entry's own image, not merely the fruit's last one.
  gm_->UIManager->CloseTaskImage(FruitType::Corn, {540, 900, 0}, 32);
  images = gm_->UIManager->TaskImages();
  // Corn 32 is image 3. Without the number, the fruit's last image, the 64 at place 4, would have
  // been closed in its stead.
  EXPECT_TRUE(images[3].completed);
  EXPECT_FALSE(images[4].completed);
}

TEST_F(Delivery, ALevelEndingStillPendingWhenTheLevelIsClearedNeverRuns) {
  SetTask({FruitRequirement(FruitType::Corn, 1, {4}, {2})});
  const int level = gm_->GameData.playerData->currentLevel;
  Place(4, FruitType::Corn, 12);
  pyramid_->CheckTaskCompleted();
  Run(1.0);
  // The run restarts before the level ends (a fall, then "try again").
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // The ending was due 1 s from here and its panel 4 s after that. Six seconds cover both, so an
  // ending that outlived the restart would show in the level and in the panel.
  Run(6.0);
  EXPECT_EQ(gm_->GameData.playerData->currentLevel, level);
  EXPECT_FALSE(gm_->UIManager->LevelEnding->activeSelf());
}
