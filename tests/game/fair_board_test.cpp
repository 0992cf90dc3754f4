// The board loses no cube the player did nothing to lose: a ghost merge's hop
// lands near its match, a cube resting where the next cube appears is moved
// out of its way instead of being pressed into the floor, and hard rebounds and
// drops stay on the board. The pyramid's push still sends cubes off the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/PyramidTask.h"
#include "Gameplay/Backstop.h"
#include "Gameplay/Cube/CubeCollision.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/FailTrigger.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Scenes/GameTemplates.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game_fixture.h"

using Brenvo::Gameplay::Backstop;
using Brenvo::Gameplay::FailTrigger;
using Brenvo::Gameplay::Cube::CubeCollision;
using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Gameplay::Cube::FruitType;
using Brenvo::Managers::GameManager;
using Brenvo::Scenes::GameTemplates;

class FairBoard : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WritePlayedSave();
    Start();
    Run(1.2);
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    cubes_ = GameManager::Instance->CubeManager;
    fails_ = host_->runtime().FindObjectOfType<FailTrigger>();
    ASSERT_NE(fails_, nullptr);
    Empty();
  }
  // Every board cube back in the pool, and a moment for the world to see it.
  void Empty() {
    const std::vector<CubeController*> board = cubes_->cubesInScene();
    for (CubeController* c : board) {
      cubes_->RemoveFromBoard(c);
      cubes_->ReturnCube(*c);
    }
    Run(0.1);
  }
  CubeController* Place(int number, glm::vec3 at, glm::vec3 velocity = {0, 0, 0}) {
    CubeController* c = cubes_->GetCube();
    c->fruitType = FruitType::Corn;  // not asked for by the task, so never delivered
    cubes_->SetSpecifiedNumberToCube(*c, number);
    c->Unparent();
    c->transform().SetPosition(at);
    c->body->SetConstraints(engine::kFreezeNone);
    c->body->SetVelocity(velocity);
    cubes_->AddToBoard(c);
    return c;
  }
  static bool OnTheBoard(const CubeController& c) {
    const glm::vec3 p = c.transform().position();
    return c.gameObject().activeInHierarchy() && p.y > 0 && std::abs(p.x) < GameTemplates::kLaneHalfWidth &&
           p.z > GameTemplates::kBoardNearZ && p.z < GameTemplates::kBoardFarZ;
  }
  Brenvo::Gameplay::Player::PlayerController* Player() const {
    return GameManager::Instance->LevelManager->CurrentPlayer();
  }

  Brenvo::Managers::CubeManager* cubes_ = nullptr;
  FailTrigger* fails_ = nullptr;
};

TEST_F(FairBoard, AGhostMergesHopLandsNearTheMatchAtEveryDistance) {
  struct Case {
    const char* name;
    glm::vec3 merged;  // where the ghost meets its match (the merged cube starts there)
    glm::vec3 match;   // the cube the merged one hops to
  };
  for (const Case& c : {Case{"short, beside", {-1.0f, 0.8f, 8.0f}, {1.5f, 0.8f, 9.5f}},
                        Case{"long, across and along", {-2.5f, 0.8f, 4.0f}, {2.5f, 0.8f, 20.0f}},
                        Case{"long, back towards the shooter", {0.0f, 0.8f, 19.0f}, {0.0f, 0.8f, 5.0f}}}) {
    SCOPED_TRACE(c.name);
    const int fallsBefore = fails_->falls;
    CubeController* match = Place(4, c.match);
    CubeController* met = Place(2, c.merged);
    Run(1.0);
    CubeController* ghost = Place(2, met->transform().position() - glm::vec3(0, 0, 1.0f));
    ghost->SetGhost();
    engine::Collision touch;
    touch.other = &met->gameObject();
    ghost->gameObject().GetComponent<CubeCollision>()->OnTriggerEnter(touch);
    CubeController* made = nullptr;
    for (CubeController* cube : cubes_->cubesInScene())
      if (cube != match) made = cube;
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->number, 4);
    float peak = 0;
    for (int i = 0; i < 180 && made->gameObject().activeInHierarchy(); ++i) {
      Frame();
      peak = std::max(peak, made->transform().position().y);
    }
    Run(1.0);
    EXPECT_EQ(fails_->falls, fallsBefore);
    EXPECT_LT(peak, 6.0f) << "a hop, not a launch";
    // It came down on its match (and merged with it) or right beside it.
    ASSERT_EQ(cubes_->cubesInScene().size(), made->gameObject().activeInHierarchy() ? 2u : 1u);
    const CubeController& landed = *cubes_->cubesInScene().back();
    EXPECT_TRUE(OnTheBoard(landed));
    const glm::vec3 p = landed.transform().position();
    EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(c.match.x, c.match.z)), 3.0f)
        << "landed at " << p.x << ", " << p.z;
    Empty();
  }
}

TEST_F(FairBoard, ACubeOnTheShootersSpotIsMovedOnBeforeTheNextCubeShows) {
  struct Case {
    int number;
    float x, z;  // where it lies, within the waiting cube's place
  };
  for (const Case& c : {Case{2, 0.0f, 0.0f}, Case{16, 1.4f, -1.0f}, Case{8, -1.2f, 1.3f}, Case{4, 0.3f, 0.6f}}) {
    SCOPED_TRACE("number " + std::to_string(c.number) + " at " + std::to_string(c.x) + ", " + std::to_string(c.z));
    auto* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->currentCube, nullptr);
    Run(player->shootCooldown);  // ready to shoot
    const CubeController* shot = player->currentCube;
    player->Shoot();
    ASSERT_NE(player->currentCube, shot);
    Run(0.2);
    // Came to rest where the next cube is about to appear, during the cooldown.
    CubeController* resting = Place(c.number, {c.x, 1.0f, c.z});
    Run(0.1);
    float lowest = resting->transform().position().y;
    for (int i = 0; i < 150; ++i) {
      Frame();
      lowest = std::min(lowest, resting->transform().position().y);
    }
    EXPECT_GT(lowest, resting->WorldHalfExtents().y * 0.5f) << "pressed into the floor";
    EXPECT_TRUE(OnTheBoard(*resting));
    ASSERT_NE(player->currentCube, nullptr);
    EXPECT_TRUE(player->currentCube->gameObject().activeInHierarchy()) << "the next cube shows";
    EXPECT_FALSE(player->PlayerMovement()->WaitingForSpot());
    EXPECT_FALSE(resting->Overlaps(player->currentCube->collision->worldCenter(), player->currentCube->WorldHalfExtents()))
        << "resting at " << resting->transform().position().x << ", " << resting->transform().position().y << ", "
        << resting->transform().position().z << " half " << resting->WorldHalfExtents().z << " waiting at "
        << player->currentCube->collision->worldCenter().z << " half " << player->currentCube->WorldHalfExtents().z;
    Empty();
  }
  EXPECT_EQ(fails_->falls, 0);

  // A spot that cannot be cleared (a cube wedged there) keeps the next cube
  // back, but never the player for long: a shot shows it and sends it within
  // the shot's short hold.
  auto* player = Player();
  Run(player->shootCooldown);
  player->Shoot();
  Run(0.2);
  CubeController* wedged = Place(4, {0, 1.0f, 0.3f});
  wedged->body->SetConstraints(engine::kFreezePosition);
  Run(1.0);
  EXPECT_TRUE(player->PlayerMovement()->WaitingForSpot());
  EXPECT_FALSE(player->currentCube->gameObject().activeInHierarchy());
  const int moves = GameManager::Instance->currentTaskMoveCount;
  CubeController* next = player->currentCube;
  player->Shoot();
  Run(Brenvo::Gameplay::Player::PlayerController::kShotHoldSeconds);
  EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves - 1);
  EXPECT_TRUE(next->gameObject().activeInHierarchy());
  EXPECT_NE(player->currentCube, next);
}

// The shooter stands at one height, but every cube it holds rests on the
// floor, whatever its size and fruit: a big one held by its middle sank into
// the floor, a small one floated. A shot goes from there, and a ghost glides
// along the floor, neither sinking into it.
TEST_F(FairBoard, TheWaitingCubeRestsOnTheFloorWhateverItsSize) {
  enum class Shot { Plain, Ghost, Winged };
  struct Case {
    int number;
    FruitType fruit;
    Shot shot;
  };
  std::vector<Case> cases;
  for (const int number : {2, 4, 8, 16, 32, 64, 128})
    for (const FruitType fruit : {FruitType::Apple, FruitType::Aubergine, FruitType::Corn})
      cases.push_back({number, fruit, Shot::Plain});
  for (const Case c : {Case{2, FruitType::Corn, Shot::Ghost}, Case{32, FruitType::Apple, Shot::Ghost},
                       Case{128, FruitType::Apple, Shot::Winged}})
    cases.push_back(c);
  for (const Case& c : cases) {
    SCOPED_TRACE("number " + std::to_string(c.number) + " fruit " + std::to_string(static_cast<int>(c.fruit)) +
                 " shot " + std::to_string(static_cast<int>(c.shot)));
    auto* player = Player();
    ASSERT_NE(player, nullptr);
    Run(player->shootCooldown + 0.1);
    ASSERT_NE(player->currentCube, nullptr);
    cubes_->ReturnCube(*player->currentCube);
    player->currentCube = nullptr;
    Brenvo::Data::PyramidTask task;
    task.requirements.emplace_back(c.fruit, 1, std::vector<int>{c.number}, std::vector<int>{c.number});
    player->GetCubeWithBoost(task, false, c.shot == Shot::Ghost, c.shot == Shot::Winged);
    CubeController* held = player->currentCube;
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->number, c.number);
    auto bottom = [held] { return held->collision->worldCenter().y - held->WorldHalfExtents().y; };
    EXPECT_NEAR(bottom(), 0.0f, 0.02f) << "held";
    Frame();
    EXPECT_NEAR(bottom(), 0.0f, 0.02f) << "held, a frame on";
    player->Shoot();
    ASSERT_NE(player->currentCube, held);
    float lowest = bottom();
    for (int i = 0; i < 25 && held->gameObject().activeInHierarchy(); ++i) {
      Frame();
      lowest = std::min(lowest, bottom());
    }
    EXPECT_GT(lowest, -0.05f) << "sank into the floor on its way";
    Empty();
  }
  EXPECT_EQ(fails_->falls, 0);
}

// A shot taken while a cube fills the shooter's spot waits for the spot, and
// goes over that cube if the pile holds it there. Shown inside it, as it
// once was, the pair was pulled apart and the other cube thrown backwards:
// with the wall still down after the hands' push, off the near end.
TEST_F(FairBoard, AShotTakenWhileTheSpotIsFilledNeverShowsInsideACube) {
  struct Case {
    const char* name;
    int number;
    glm::vec2 at;                // where it lies (x, z), from the waiting cube's centre
    std::vector<glm::vec2> pile;  // 16s held still in front of it (from it), which stop it
    bool afterPush;              // the hands have pushed; the wall is still down
    bool over;                   // the shot goes over it, not from the spot
    bool tutorial = false;       // shot during the first-run tutorial, whose cubes are counted apart
  };
  const std::vector<glm::vec2> pile{{-1.04f, 2.38f}, {-0.3f, 4.42f}};
  for (const Case& c : {Case{"wedged on the spot, its back over the edge, the wall down after a push", 32, {-0.14f, -0.95f},
                             pile, true, true},
                        Case{"wedged on the spot, the wall up", 32, {-0.14f, 0.05f}, pile, false, true},
                        Case{"free to move on", 8, {0.4f, 0.3f}, {}, true, false},
                        Case{"in the tutorial, wedged on the spot", 32, {-0.14f, 0.05f}, pile, false, true, true},
                        Case{"in the tutorial, free to move on", 8, {0.4f, 0.3f}, {}, false, false, true}}) {
    SCOPED_TRACE(c.name);
    auto* player = Player();
    ASSERT_NE(player, nullptr);
    bool& played = GameManager::Instance->GameData.playerData->playedMainTutorial;
    played = !c.tutorial;
    if (c.afterPush) {
      GameManager::Instance->LevelManager->CurrentPyramid()->Push();
      Run(Backstop::kPushLength + 0.1);  // the hands are back, the wall is not up yet
    }
    Run(player->shootCooldown);
    player->Shoot();
    Run(0.2);
    cubes_->SetSpecifiedNumberToCube(*player->currentCube, 16);
    const glm::vec3 spot = player->currentCube->collision->worldCenter();
    auto rest = [this](int number, glm::vec2 at) {
      CubeController* cube = Place(number, {});
      cube->transform().SetPosition({at.x, cube->WorldHalfExtents().y + 0.02f, at.y});
      return cube;
    };
    const glm::vec2 at = glm::vec2(spot.x, spot.z) + c.at;
    CubeController* filler = rest(c.number, at);
    for (const glm::vec2 p : c.pile) rest(16, at + p)->body->SetConstraints(engine::kFreezeAll);
    if (c.tutorial) {
      // Released while the next cube is still hidden: it waits like any
      // other, and never goes from inside the cube on its spot.
      const int before = GameManager::Instance->currentTaskMoveCount;
      CubeController* hidden = player->currentCube;
      player->Shoot();
      EXPECT_EQ(player->currentCube, hidden);
      EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, before);
      EXPECT_FALSE(hidden->gameObject().activeInHierarchy());
    }
    for (int i = 0; i < 60 && !player->PlayerMovement()->WaitingForSpot(); ++i) Frame();
    if (!c.pile.empty()) Run(0.3);  // nudged on, and stopped by the pile
    ASSERT_TRUE(player->PlayerMovement()->WaitingForSpot());
    const int moves = GameManager::Instance->currentTaskMoveCount;
    CubeController* next = player->currentCube;
    player->Shoot();
    int frames = 0;
    for (; frames < 60 && !next->gameObject().activeInHierarchy(); ++frames) Frame();
    ASSERT_TRUE(next->gameObject().activeInHierarchy()) << "the shot is never dropped";
    EXPECT_LE(frames * brenvo_app::GameHost::kFixedFrame, Brenvo::Gameplay::Player::PlayerController::kShotHoldSeconds + 0.05);
    // Shown and sent in one frame, before the world has stepped.
    for (const CubeController* other : cubes_->cubesInScene()) {
      if (other != next) {
        EXPECT_FALSE(other->Overlaps(next->collision->worldCenter(), next->WorldHalfExtents()))
            << "shown inside a " << other->number;
      }
    }
    const float shownAt = next->collision->worldCenter().y;
    EXPECT_EQ(shownAt > spot.y + 0.5f, c.over) << "shown at " << shownAt;
    EXPECT_EQ(GameManager::Instance->currentTaskMoveCount, moves - 1);
    EXPECT_NE(player->currentCube, next);
    const float fillerFrom = filler->transform().position().z;
    float fillerBack = fillerFrom;
    for (int i = 0; i < 180; ++i) {
      Frame();
      fillerBack = std::min(fillerBack, filler->transform().position().z);
    }
    EXPECT_EQ(fails_->falls, 0);
    EXPECT_TRUE(OnTheBoard(*filler)) << "at " << filler->transform().position().y << ", "
                                     << filler->transform().position().z;
    EXPECT_GT(fillerBack, fillerFrom - 0.3f) << "thrown back";
    Empty();
    Run(Backstop::kLoweredAfterPush);
    played = true;
  }
}

TEST_F(FairBoard, HardReboundsAndDropsStayOnTheBoard) {
  struct Case {
    const char* name;
    int number;
    glm::vec3 at, velocity, spin;
  };
  for (const Case& c : {Case{"slow rebound", 2, {0, 0.8f, 6}, {0, 0, -8}, {0, 0, 0}},
                        Case{"hard rebound at a side", 16, {-3, 1.2f, 8}, {0, 0, -30}, {0, 0, 0}},
                        Case{"hard rebound, tumbling", 8, {2, 1.0f, 10}, {0, 2, -28}, {7, 0, 7}},
                        Case{"dropped hard", 32, {1, 12.0f, 12}, {0, -60, 0}, {0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    CubeController* cube = Place(c.number, c.at, c.velocity);
    cube->body->SetAngularVelocity(c.spin);
    Run(4.0);
    EXPECT_EQ(fails_->falls, 0);
    EXPECT_TRUE(OnTheBoard(*cube)) << "at " << cube->transform().position().y << ", " << cube->transform().position().z;
    Empty();
  }
}

TEST_F(FairBoard, ThePushStillSendsCubesOffTheNearEnd) {
  auto* backstop = host_->runtime().FindObjectOfType<Backstop>();
  ASSERT_NE(backstop, nullptr);
  EXPECT_TRUE(backstop->raised());
  auto* pyramid = GameManager::Instance->LevelManager->CurrentPyramid();
  pyramid->Push();
  Run(0.1);
  EXPECT_FALSE(backstop->raised()) << "lowered while the hands push";
  Place(4, {0, 0.8f, 0.5f}, {0, 0, -10});
  Run(2.0);
  EXPECT_EQ(fails_->falls, 1);
  EXPECT_TRUE(fails_->lastFall.afterPush);
  EXPECT_LT(fails_->lastFall.position.z, GameTemplates::kBoardNearZ);
  // Up again once the push and its aftermath are over and nothing lies there.
  Run(Backstop::kPushLength + Backstop::kLoweredAfterPush);
  EXPECT_TRUE(backstop->raised());
}

// Tall cubes pile up several high near the shooter. One that slides or
// tumbles off the top of the pile, backwards or sideways, passes high over a
// wall or rail as low as it looks: they stop cubes far higher than that.
TEST_F(FairBoard, ATallCubeTumblingOffThePileStaysOnTheBoard) {
  struct Case {
    const char* name;
    int number;
    glm::vec3 at, velocity, spin;
  };
  for (const Case& c : {Case{"sliding back off the top", 64, {-2.0f, 6.5f, 0.6f}, {0, 0, -5}, {-1, 0, 0}},
                        Case{"tumbling back", 32, {-1.5f, 4.5f, 0.8f}, {0, 1, -5}, {-4, 0, 1}},
                        Case{"over the near corner", 128, {2.2f, 6.0f, 1.8f}, {1, 0, -6}, {-2, 0, -2}},
                        Case{"over a rail", 64, {1.5f, 5.0f, 10.0f}, {5, 1, 0}, {0, 0, -4}}}) {
    SCOPED_TRACE(c.name);
    CubeController* cube = Place(c.number, c.at, c.velocity);
    cube->body->SetAngularVelocity(c.spin);
    Run(4.0);
    EXPECT_EQ(fails_->falls, 0);
    EXPECT_TRUE(OnTheBoard(*cube)) << "at " << cube->transform().position().x << ", " << cube->transform().position().y
                                   << ", " << cube->transform().position().z;
    Empty();
  }
}

// After a push the wall rises only once nothing lies where it stands. A cube
// the push left half over the edge, then knocked backwards (by the next cube
// showing on the shooter's spot), is sent back onto the board instead of
// keeping the wall down and going over.
TEST_F(FairBoard, ACubeLeftWhereTheWallStandsIsSentBackOnTheBoard) {
  auto* backstop = host_->runtime().FindObjectOfType<Backstop>();
  ASSERT_NE(backstop, nullptr);
  GameManager::Instance->LevelManager->CurrentPyramid()->Push();
  Run(Backstop::kPushLength + Backstop::kLoweredAfterPush - 0.1);
  ASSERT_FALSE(backstop->raised());
  // Beside the waiting cube, its back over the edge, going back.
  CubeController* cube = Place(32, {-2.5f, 1.6f, -0.9f}, {0, 0, -4});
  Run(4.0);
  EXPECT_EQ(fails_->falls, 0);
  EXPECT_TRUE(OnTheBoard(*cube)) << "at " << cube->transform().position().y << ", " << cube->transform().position().z;
  EXPECT_TRUE(backstop->raised());
}

// Cubes left lying when a run ends may follow the one that ended it; the fall
// told is the one that ended the run.
TEST_F(FairBoard, TheFallToldIsTheOneThatEndedTheRun) {
  Place(4, {-6.5f, 1.0f, 10.0f});
  Run(0.3);
  Place(4, {6.5f, 1.0f, 10.0f});
  Run(3.0);
  EXPECT_EQ(GameManager::Instance->CurrentState(), Brenvo::Managers::GameState::Fail);
  EXPECT_EQ(fails_->falls, 1);
  EXPECT_LT(fails_->lastFall.position.x, 0.0f) << "the first cube, off the left";
}
