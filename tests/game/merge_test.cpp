/*
 * Checks when two cubes on the board become one, and how a cube's number, fruit, colours and badge
 * look from 2 up to 4096. Each test begins in a running game with an emptied board, lays cubes
 * with Place and then mostly calls the collision handlers itself, so no outcome hangs on the
 * physics bringing cubes together. Results are read back from the cube manager's list and streak,
 * and from the cubes' own texts and materials. The handlers go by a speed recorded in FixedUpdate,
 * so a cube has to be placed with its velocity before it is touched.
 */
#include <gtest/gtest.h>

#include "Managers/TutorialGate.h"
#include "Gameplay/Cube/CubeCollision.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Gameplay/Player/PlayerController.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_label.h"
#include "Util/ColorContrast.h"
#include "game_fixture.h"

using Brenvo::Gameplay::Cube::CubeCollision;
using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Gameplay::Cube::FruitType;
using Brenvo::Managers::GameManager;

// A started game after the tutorial, with helpers to lay cubes on the board.
class MergeRules : public test::GameFixture {
 protected:
  // The order matters: the save is written before the start that reads it, and the state is raised
  // only once the loading screen has gone. The board is cleared last, so that Board() lists
  // nothing but what the test lays.
  void SetUp() override {
    GameFixture::SetUp();
    WritePlayedSave();
    Start();
    Run(1.2);
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    cubes_ = GameManager::Instance->CubeManager;
    cubes_->ClearBoard();
  }
  // The fruit is set before the number, because showing a number also picks the fruit models and
  // the badge emblem to go with it. The cube joins the board's list only at the end, once it is
  // fully set up.
  CubeController* Place(int number, FruitType fruit, glm::vec3 at, glm::vec3 velocity = {0, 0, 0}) {
    CubeController* c = cubes_->GetCube();
    c->fruitType = fruit;
    cubes_->SetSpecifiedNumberToCube(*c, number);
    c->Unparent();
    c->transform().SetPosition(at);
    c->body->SetConstraints(engine::kFreezeNone);
    c->body->SetVelocity(velocity);
    c->gameObject().GetComponent<CubeCollision>()->FixedUpdate();  // the speed it meets others with
    cubes_->AddToBoard(c);
    return c;
  }
  // Calls both handlers, a's first. A merge puts both cubes away, so b's is skipped once b is
  // inactive; otherwise one contact could be counted twice.
  static void Touch(CubeController& a, CubeController& b) {
    a.gameObject().GetComponent<CubeCollision>()->OnCollisionAnotherCube(b);
    if (b.gameObject().activeSelf()) b.gameObject().GetComponent<CubeCollision>()->OnCollisionAnotherCube(a);
  }
  std::vector<std::pair<int, FruitType>> Board() const {
    std::vector<std::pair<int, FruitType>> out;
    for (auto* c : cubes_->cubesInScene()) out.emplace_back(c->number, c->fruitType);
    return out;
  }
  Brenvo::Managers::CubeManager* cubes_ = nullptr;
};

TEST_F(MergeRules, EqualSpeedsAndDifferentFruitsNeverMerge) {
  // Velocities of 3 and -3 are the same speed, so neither cube is the faster one and none may take
  // the other.
  CubeController* a = Place(16, FruitType::Apple, {-1, 1, 8}, {0, 0, 3});
  CubeController* b = Place(16, FruitType::Apple, {1, 1, 8}, {0, 0, -3});  // same speed, other way
  Touch(*a, *b);
  // Number and speed would allow this merge (8 and 8, 9 against 0); only the fruit stands in the
  // way.
  CubeController* c = Place(8, FruitType::Apple, {-1, 1, 12}, {0, 0, 9});
  CubeController* d = Place(8, FruitType::Corn, {1, 1, 12});
  Touch(*c, *d);
  EXPECT_EQ(Board().size(), 4u);
  EXPECT_EQ(cubes_->_currentStreak, 0);
}

TEST_F(MergeRules, FasterCubeMergesIntoTheOthersPlace) {
  CubeController* slow = Place(32, FruitType::Aubergine, {2, 1, 14});
  CubeController* fast = Place(32, FruitType::Aubergine, {2, 1, 12}, {0, 0, 12});
  // The slow cube's handler runs first on purpose: whichever of the two does the merge, the new
  // cube must stand at the slower one's z of 14, not at 12.
  Touch(*slow, *fast);
  ASSERT_EQ(Board(), (std::vector<std::pair<int, FruitType>>{{64, FruitType::Aubergine}}));
  EXPECT_NEAR(cubes_->cubesInScene()[0]->transform().position().z, 14.0f, 1e-3f);
  EXPECT_EQ(cubes_->_currentStreak, 1);
  // Neither old cube is reused as the result: the 64 on the board is a third cube.
  EXPECT_FALSE(slow->gameObject().activeSelf());
  EXPECT_FALSE(fast->gameObject().activeSelf());
}

TEST_F(MergeRules, RainbowTakesTheOtherCubesNumber) {
  CubeController* target = Place(32, FruitType::Corn, {0, 1, 10});
  CubeController* rainbow = Place(2, FruitType::Corn, {0, 1, 8});
  rainbow->SetRainbow();
  EXPECT_EQ(rainbow->numbersText[0]->text(), "?");
  EXPECT_EQ(rainbow->number, 2);  // still counts as its own number
  // Both cubes rest, so a rainbow needs no higher speed to merge. The result is twice the target's
  // 32, not twice the rainbow's own 2.
  rainbow->gameObject().GetComponent<CubeCollision>()->OnCollisionAnotherCube(*target);
  EXPECT_EQ(Board(), (std::vector<std::pair<int, FruitType>>{{64, FruitType::Corn}}));
  // A plain cube touching a rainbow merges only on equal stored numbers.
  CubeController* other = Place(8, FruitType::Corn, {3, 1, 10}, {0, 0, 5});
  CubeController* rainbow2 = Place(4, FruitType::Corn, {3, 1, 12});
  rainbow2->SetRainbow();
  other->gameObject().GetComponent<CubeCollision>()->OnCollisionAnotherCube(*rainbow2);
  // The 64 from before plus the two that did not merge: 8 and the stored 4 differ, although the
  // plain cube was the faster.
  EXPECT_EQ(Board().size(), 3u);
}

TEST_F(MergeRules, GhostMergesOnTheWayAndStopsAtTheLimit) {
  auto ghostThrough = [&](int number) {
    CubeController* resting = Place(number, FruitType::Apple, {0, 1, 10});
    // A ghost's collider is a trigger, so its contacts arrive through OnTriggerEnter and not the
    // collision handler. Both cubes rest here too, so speed plays no part.
    CubeController* ghost = Place(number, FruitType::Apple, {0, 1, 9.5f});
    ghost->SetGhost();
    EXPECT_TRUE(ghost->collision->isTrigger());
    engine::Collision touch;
    touch.other = &resting->gameObject();
    ghost->gameObject().GetComponent<CubeCollision>()->OnTriggerEnter(touch);
  };
  ghostThrough(2048);
  EXPECT_EQ(Board(), (std::vector<std::pair<int, FruitType>>{{4096, FruitType::Apple}}));
  EXPECT_EQ(cubes_->_currentStreak, 1);
  // Clearing the board leaves the streak alone, which is why the second merge brings it to 2.
  cubes_->ClearBoard();
  ghostThrough(4096);  // at the limit: both go, nothing is made, the streak still grows
  EXPECT_TRUE(Board().empty());
  EXPECT_EQ(cubes_->_currentStreak, 2);
}

TEST_F(MergeRules, StreakEndsAfterTheCountdownAndShowsCaptions) {
  CubeController* a = Place(4, FruitType::Apple, {0, 1, 10});
  CubeController* b = Place(4, FruitType::Apple, {0, 1, 8}, {0, 0, 5});
  Touch(*a, *b);
  // A different fruit from the first pair, so the results, an apple 8 and a corn 4, cannot merge
  // with each other while the countdown runs. No frame passes between the two merges, so both
  // count for one streak.
  CubeController* c = Place(2, FruitType::Corn, {3, 1, 10});
  CubeController* d = Place(2, FruitType::Corn, {3, 1, 8}, {0, 0, 5});
  Touch(*c, *d);
  EXPECT_EQ(cubes_->_currentStreak, 2);
  EXPECT_EQ(Brenvo::Managers::GameManager::Instance->LevelManager->CurrentPyramid()->comboText->text(), "Combo!");
  Run(cubes_->comboCountdown + 0.1);
  EXPECT_EQ(cubes_->_currentStreak, 0);
  EXPECT_EQ(Brenvo::Managers::GameManager::Instance->LevelManager->CurrentPyramid()->comboText->text(), "");
}

TEST_F(MergeRules, ColoursByNumberAndPooledCubesComeBackNeutral) {
  // 2 takes entry 0 and each doubling the next, up to 4096 at entry 11.
  for (int i = 0, n = 2; n <= 4096; ++i, n *= 2) EXPECT_EQ(cubes_->GetColorByNumber(n), cubes_->cubeColors[static_cast<std::size_t>(i)]) << n;
  // Past the table the colour is picked at random, so the test can only ask that it comes from the
  // palette.
  const glm::vec4 random = cubes_->GetColorByNumber(8192);
  EXPECT_NE(std::find(cubes_->cubeColors.begin(), cubes_->cubeColors.end(), random), cubes_->cubeColors.end());

  CubeController* big = Place(4096, FruitType::Apple, {0, 1, 10});
  EXPECT_EQ(big->numbersText[3]->text(), "4.1K");
  for (auto* list : {&big->apple, &big->aubergine, &big->corn})
    for (auto* go : *list) EXPECT_FALSE(go->activeSelf());

  CubeController* r = Place(8, FruitType::Apple, {0, 1, 12});
  r->SetRainbow();
  // Raised by hand to run the cube's reset alone. It clears the rainbow flag and the scale but not
  // the labels, so a cube that is lent again needs its number set before it is shown.
  r->OnPooledEvent.Raise();
  EXPECT_FALSE(r->isRainbow);
  EXPECT_EQ(r->numbersText[0]->text(), "?");  // labels stay until SetNumber runs again
  EXPECT_EQ(r->transform().localScale(), glm::vec3(4.0f));
}

TEST_F(MergeRules, TheShootersCubeIsNeverMergedAway) {
  auto* player = GameManager::Instance->LevelManager->currentPlayer;
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->currentCube, nullptr);
  CubeController* waiting = player->currentCube;
  // Same number, same fruit and a higher speed: everything a merge asks for, so only the cube's
  // being the shooter's can prevent it.
  CubeController* pushed = Place(waiting->number, waiting->fruitType, {0, 1, 1.5f}, {0, 0, -6});
  Touch(*pushed, *waiting);
  EXPECT_EQ(player->currentCube, waiting);
  EXPECT_TRUE(waiting->gameObject().activeSelf());
  EXPECT_TRUE(pushed->gameObject().activeSelf());
}

// The number's colour lives on the badge only: the fruit, and the glass the
// player sees it through, look the same at every number, while the badge
// follows the number and its plate is opaque so nothing behind shows through.
TEST_F(MergeRules, FruitKeepsItsColourWhateverTheNumber) {
  struct Seen {
    std::vector<glm::vec4> fruit;
    glm::vec4 shell, inside, plate;
  };
  // Gathers the colours of one fresh cube. Only active fruit models are looked at, as the inactive
  // ones are not on show at this number.
  auto look = [&](int number) {
    CubeController* c = Place(number, FruitType::Apple, {0, 1, 8});
    Seen s;
    std::vector<engine::MeshRenderer*> parts;
    for (engine::GameObject* f : c->apple)
      if (f->activeSelf()) f->GetComponentsInChildren<engine::MeshRenderer>(parts);
    for (auto* r : parts) s.fruit.push_back(r->sharedMaterial()->color());
    s.shell = c->rend->sharedMaterial()->color();
    s.inside = c->rendCubeInside->sharedMaterial()->color();
    s.plate = c->badgePlate->sharedMaterial()->color();
    EXPECT_EQ(c->badgeText->text(), c->numbersText[0]->text());
    return s;
  };
  const Seen two = look(2);
  // An empty list would compare equal to another empty one and prove nothing.
  ASSERT_FALSE(two.fruit.empty());
  EXPECT_FLOAT_EQ(two.plate.a, 1.0f);
  for (int number : {64, 128, 4096}) {
    SCOPED_TRACE(number);
    const Seen other = look(number);
    // 128 is the last number with fruit inside, so for 4096 the list is empty and only the shell,
    // the inside and the plate are compared.
    if (number <= 128) {  // past 128 no fruit is shown at all
      EXPECT_EQ(other.fruit, two.fruit);
    }
    EXPECT_EQ(other.shell, two.shell);
    EXPECT_EQ(other.inside, two.inside);
    EXPECT_NE(other.plate, two.plate);
    EXPECT_FLOAT_EQ(other.plate.a, 1.0f);
  }
}

// Every number's digits read on its plate, in both palettes; past the fruit
// table a cube shows its fruit as an emblem on a framed badge instead.
TEST_F(MergeRules, BadgesReadOnEveryPlateAndBigNumbersCarryTheirFruit) {
  for (bool colorBlind : {false, true}) {
    // Set before the cubes are placed, so each takes its plate and digit colours from the palette
    // under test.
    cubes_->UsePalette(colorBlind);
    for (int number = 2; number <= 4096; number *= 2) {
      SCOPED_TRACE(::testing::Message() << number << (colorBlind ? " colour-blind" : ""));
      CubeController* c = Place(number, FruitType::Corn, {0, 1, 8});
      const glm::vec4 plate = c->badgePlate->sharedMaterial()->color();
      EXPECT_GE(Brenvo::Util::ColorContrast::Ratio(c->badgeText->color(), plate), 4.5f);
      // 128 still has the plain badge; 256 is the first with frame and emblem.
      const bool big = number > 128;
      EXPECT_EQ(c->badgeFrame->gameObject().activeSelf(), big);
      for (FruitType f : {FruitType::Apple, FruitType::Aubergine, FruitType::Corn})
        EXPECT_EQ(c->badgeFruit[static_cast<std::size_t>(f)]->activeSelf(), big && f == FruitType::Corn);
    }
  }
  // A cube lent again with a small number loses the big look.
  CubeController* c = Place(256, FruitType::Apple, {0, 1, 8});
  // Called on the same cube, so the frame and emblem must be switched off by SetNumber itself and
  // not by a trip through the pool.
  c->SetNumber(8);
  EXPECT_FALSE(c->badgeFrame->gameObject().activeSelf());
  EXPECT_FALSE(c->badgeFruit[0]->activeSelf());
}

// The badge floats straight above its cube, as far above whatever way the
// cube has tumbled, and faces the camera.
TEST_F(MergeRules, TheBadgeRidesAboveItsCubeFacingTheCameraHoweverTheCubeLies) {
  const glm::vec3 turns[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 135}, {30, 200, 60}, {-70, 45, 10}};
  const engine::Camera* camera = engine::Camera::main(host_->runtime());
  ASSERT_NE(camera, nullptr);
  // Negative means not set yet. The first turn is the upright one, and its height becomes the
  // measure for all the others.
  float upright = -1.0f;
  float z = 6.0f;
  for (const glm::vec3& turn : turns) {
    SCOPED_TRACE(testing::Message() << turn.x << "," << turn.y << "," << turn.z);
    CubeController* c = Place(8, FruitType::Corn, {0, 3, z += 2.0f});  // apart: equal cubes that touch merge
    c->body->SetIsKinematic(true);  // it stays as turned while the frame runs
    c->transform().SetEulerAngles(turn);
    // The badge follows its cube during the frame, so its position is only right after one has run
    // with the new turn.
    Frame();
    const glm::vec3 lift = c->badge->transform().position() - c->transform().position();
    EXPECT_NEAR(lift.x, 0.0f, 1e-4f);
    EXPECT_NEAR(lift.z, 0.0f, 1e-4f);
    EXPECT_GT(lift.y, 0.1f);
    if (upright < 0) upright = lift.y;
    EXPECT_NEAR(lift.y, upright, 1e-4f);
    const glm::quat facing = c->badge->transform().rotation(), want = camera->transform().rotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 when
    // the badge faces as the camera does.
    EXPECT_NEAR(std::abs(glm::dot(facing, want)), 1.0f, 1e-5f);
  }
}
