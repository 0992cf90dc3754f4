/*
 * Checks the boost cards from the odds and the boost list up to the whole offer and the laser that
 * clears the board. The chance tests set collected counts or weights by hand and draw many times,
 * while the list test feeds small JSON files to the loader without starting a game. The offer
 * tests start from a save whose current boost is not yet taken, so starting the level opens the
 * row of cards, which stays open until the chosen card's effect is done. Much of what follows a
 * choice is spread over seconds, so the tests run the clock to just before or after a step and
 * look at the state there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "Data/Boost.h"
#include "Gameplay/Card/CardController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CardManager.h"
#include "Gameplay/TrackerEye.h"
#include "Managers/CubeManager.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Managers/UIManager.h"
#include "Managers/LevelManager.h"
#include "UI/UIs/CardUI.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "game_fixture.h"

using Brenvo::Data::Boost;
using Brenvo::Managers::GameManager;

class CardChances : public test::GameFixture {};

// A collected cube boost adds 3 percent for each time it was taken: 2 ghosts make 6, 5 wings make
// 15, and no rainbow makes 0. The remaining 79 percent go to index 3, the plain cube.
TEST_F(CardChances, WeightedDrawFollowsCollectedCubeBoosts) {
  Start();
  Run(0.1);
  GameManager& gm = *GameManager::Instance;
  auto& cards = *gm.CardManager;
  auto& p = *gm.GameData.playerData;
  *p.BoostCountSlot(2) = 2;  // ghost
  *p.BoostCountSlot(4) = 0;  // rainbow
  *p.BoostCountSlot(6) = 5;  // winged
  *p.BoostCountSlot(3) = 9;  // not a cube boost: never weighs in
  // With 40000 draws the standard deviation of the largest share is about 0.002, so the tolerance
  // of 0.01 is some five deviations wide and chance hardly ever breaks it.
  constexpr int kDraws = 40000;
  int hits[4] = {};
  for (int i = 0; i < kDraws; ++i) ++hits[cards.GetChanceOfCardIndex()];
  // The pairs hold the boost's id and its percentage, in the order of the indices drawn. Boost 3
  // is absent in spite of its count of 9.
  ASSERT_EQ(cards.PercentagesOfCubeBoosts, (std::vector<std::pair<int, int>>{{2, 6}, {4, 0}, {6, 15}}));
  EXPECT_NEAR(hits[0] / double(kDraws), 0.06, 0.01);
  EXPECT_EQ(hits[1], 0);
  EXPECT_NEAR(hits[2] / double(kDraws), 0.15, 0.01);
  EXPECT_NEAR(hits[3] / double(kDraws), 0.79, 0.01);

  // A new player always gets plain cubes.
  for (auto& [id, count] : p.collectedBoostsIds) count = 0;
  // With all counts at zero the three weights are zero too, so index 3 has to come out of every
  // draw, not just nearly every one.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(cards.GetChanceOfCardIndex(), 3);
}

TEST_F(CardChances, EntryReachingHundredTakesAllTheRest) {
  Start();
  Run(0.1);
  auto& cards = *GameManager::Instance->CardManager;
  for (int i = 0; i < 500; ++i) {
    // The weights add up to 130. Entry 0 covers the first 40 and entry 1 the next 60, which uses
    // up the hundred, so neither entry 2 nor the index for what is left over may come up.
    cards.weights = {40, 60, 30};  // the running total hits 100 at entry 1
    const int pick = cards.GetRandomWeightedIndex();
    ASSERT_TRUE(pick == 0 || pick == 1) << pick;
  }
}

TEST(ComboCaptions, TableAndOverflow) {
  using Brenvo::Util::Constants;
  // A streak of 0 or 1 is no combo and has an empty caption. Past the end of the table the last
  // caption holds, so 40 reads the same as 15.
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, ""}, {2, "Combo!"}, {8, "Astonishing!"}, {15, "God like!"}, {40, "God like!"}};
  for (auto [streak, caption] : cases) EXPECT_EQ(Constants::ComboTexts::For(streak), caption) << streak;
}

// --- the boost list ---

TEST(BoostList, RefusesTooFewUncappedBoostsForTheCards) {
  // The process id keeps test processes running side by side from writing over each other's list.
  const auto path = std::filesystem::temp_directory_path() / ("brenvo-boosts-" + std::to_string(::getpid()) + ".json");
  // Builds one boost that differs from the others just in its id and its cap, so that a refused
  // list can be put down to the caps.
  auto entry = [](int id, int maxCollect) {
    return "{\"id\": " + std::to_string(id) + ", \"image\": \"boost_clear\", \"title\": \"t\", \"description\": \"d\", " +
           "\"affectValue\": 0, \"maxCollect\": " + std::to_string(maxCollect) + "}";
  };
  struct Case {
    std::vector<int> maxCollects;
    bool loads;
  };
  // Capped boosts drop out once collected, so only -1 and 0 count towards the three cards.
  const Case cases[] = {{{-1, 0, 0}, true}, {{0, 0, 5, 5, 5}, false}, {{-1, 2, 0}, false}, {{0, 0, 0, 1}, true}};
  // The length of a list does not decide. The second case has five boosts, but three are capped at
  // 5, which leaves two for three cards. The last has four, and its three uncapped ones are just
  // enough.
  for (const Case& c : cases) {
    std::string list;
    for (std::size_t i = 0; i < c.maxCollects.size(); ++i)
      list += (i ? ", " : "") + entry(static_cast<int>(i) + 1, c.maxCollects[i]);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // loader below reads a complete file.
    std::ofstream(path) << "{\"boosts\": [" << list << "]}";
    if (c.loads) {
      // Capped boosts are loaded as well; they merely do not count towards the minimum. The last
      // case must give all four.
      EXPECT_EQ(Boost::LoadAll(path.string()).size(), c.maxCollects.size());
      continue;
    }
    try {
      Boost::LoadAll(path.string());
      ADD_FAILURE() << "loaded a list that cannot fill an offer";
    } catch (const engine::AssetError& e) {
      const std::string what = e.what();
      // The message has to name both the file and the field, so that whoever edits the list can
      // find the mistake.
      EXPECT_NE(what.find(path.string()), std::string::npos) << what;
      EXPECT_NE(what.find("maxCollect"), std::string::npos) << what;
    }
  }
  std::filesystem::remove(path);
}

// --- the offer ---

class CardOffer : public test::GameFixture {
 protected:
  // A played save with an owed offer; play started, so the row is open.
  Brenvo::Managers::CardManager& OpenOffer() {
    // The false tookCurrentBoost is what makes the offer owed. Both tutorials are marked as
    // played, and all five boosts start at zero, so none of them is capped yet.
    WriteSave(R"({"groundedCubeData": [], "playerData": {"currentLevel": 1, "currentRound": 0,
                 "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
                 "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": false}})");
    Start();
    Run(1.2);
    GameManager& gm = *GameManager::Instance;
    gm.GameFlow->StartLevel();
    Run(0.1);
    EXPECT_TRUE(gm.CardManager->choosingCard);
    return *gm.CardManager;
  }
  // A boost without a slot reads as -99, which matches no count a test expects. A missing entry
  // thus fails the check instead of passing for zero.
  static int Count(int id) { return GameManager::Instance->GameData.playerData->BoostCount(id).value_or(-99); }
};

TEST_F(CardOffer, CappedBoostsLeaveTheOffersAndUncountedOnesNeverCount) {
  auto& cards = OpenOffer();
  auto& p = *GameManager::Instance->GameData.playerData;
  auto ids = [&] {
    std::vector<int> out;
    for (const Boost* b : cards.Candidates(p)) out.push_back(b->id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 6}));
  *p.BoostCountSlot(Boost::kCalmPyramid) = 2;  // one short of its cap of 3
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 6}));
  *p.BoostCountSlot(Boost::kCalmPyramid) = 3;
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 6}));
  // Three cards drawn from five candidates would hold a given boost in 60 percent of the offers,
  // so 200 offers without it leave no room for luck. The four candidates left still fill the row.
  for (int i = 0; i < 200; ++i) {
    cards.OfferCards();
    ASSERT_EQ(std::count(cards.offered.begin(), cards.offered.end(), Boost::kCalmPyramid), 0);
  }

  // The clear-board card (maxCollect -1) is taken but never counted.
  const Boost* clear = nullptr;
  for (const Boost& b : cards.allBoosts)
    if (b.id == Boost::kClearBoard) clear = &b;
  ASSERT_NE(clear, nullptr);
  ASSERT_EQ(clear->maxCollect, -1);
  ASSERT_TRUE(cards.Choose(*clear));
  EXPECT_EQ(Count(Boost::kClearBoard), 0);
  // The uncounted card still uses up this round's offer: the flag is set although the count stays
  // at zero.
  EXPECT_TRUE(p.tookCurrentBoost);
  // Within 5 s nothing else is taken; after them a choice counts again.
  const Boost* ghost = nullptr;
  for (const Boost& b : cards.allBoosts)
    if (b.id == Boost::kGhostCube) ghost = &b;
  // A refused choice returns false and must leave the count alone as well.
  EXPECT_FALSE(cards.Choose(*ghost));
  EXPECT_EQ(Count(Boost::kGhostCube), 0);
  // A tenth of a second past the 5 s lock, so the next choice is clear of its edge.
  Run(5.1);
  EXPECT_TRUE(cards.Choose(*ghost));
  EXPECT_EQ(Count(Boost::kGhostCube), 1);
}

TEST_F(CardOffer, ShuffleIsUniformOverSeededDraws) {
  auto& cards = OpenOffer();
  // Five candidates: every boost is equally likely on every card, and the
  // cards of one offer are distinct.
  constexpr int kOffers = 6000;
  // Boost id to the number of times it lay on the first, second and third card. Counting by place
  // catches a shuffle that is fair over the whole row but favours one card.
  std::map<int, std::array<int, 3>> seen;
  for (int i = 0; i < kOffers; ++i) {
    cards.OfferCards();
    ASSERT_EQ(cards.offered.size(), 3u);
    ASSERT_NE(cards.offered[0], cards.offered[1]);
    ASSERT_NE(cards.offered[0], cards.offered[2]);
    ASSERT_NE(cards.offered[1], cards.offered[2]);
    for (std::size_t k = 0; k < 3; ++k) ++seen[cards.offered[k]][k];
  }
  ASSERT_EQ(seen.size(), 5u);
  // Each boost is expected on each card 6000 / 5 = 1200 times. The deviation is sqrt(6000 * 0.2 *
  // 0.8), about 31, so a count may stray by 124 either way.
  for (const auto& [id, perCard] : seen)
    for (int n : perCard) EXPECT_NEAR(n, kOffers / 5, 4 * 31) << "boost " << id;  // 4 sigma of 1200
}

TEST_F(CardOffer, CardsShowTheirBoostAndTheChosenOneClosesTheOfferLater) {
  auto& cards = OpenOffer();
  ASSERT_EQ(cards.cardControllers.size(), 3u);
  auto& chosen = *cards.cardControllers[1];
  EXPECT_EQ(chosen.gameObject().name(), "cardControllers[1]");
  EXPECT_EQ(chosen.currentBoost.id, cards.offered[1]);
  const int before = Count(chosen.currentBoost.id);
  // The offer is drawn at random, so the middle card may be the clear-board one, which is taken
  // without being counted. The expected count below allows for both.
  const bool counted = chosen.currentBoost.maxCollect != -1;
  chosen.OnSelect();
  // Follows with no frame in between, so the lock must already be set by the first tap, not by a
  // later update.
  cards.cardControllers[0]->OnSelect();  // a second tap at once does nothing
  EXPECT_EQ(Count(chosen.currentBoost.id), before + (counted ? 1 : 0));
  EXPECT_EQ(Count(cards.cardControllers[0]->currentBoost.id), 0);
  EXPECT_TRUE(chosen.selectedParticle->activeSelf());
  EXPECT_FALSE(cards.cardControllers[0]->selectedParticle->activeSelf());
  // At 0.6 s the two cards not chosen are gone. The chosen one grows on and reaches twice its size
  // by 1.2 s, with the offer still open.
  Run(0.6);
  EXPECT_FALSE(cards.cardControllers[0]->gameObject().activeSelf());
  EXPECT_FALSE(cards.cardControllers[2]->gameObject().activeSelf());
  Run(0.6);
  EXPECT_NEAR(chosen.transform().localScale().x, 2.0f, 0.01f);
  EXPECT_TRUE(cards.choosingCard);
  Run(1.9);  // 3.1 s after the tap
  EXPECT_FALSE(GameManager::Instance->UIManager->cardUI->gameObject().activeSelf());
  auto* pyramid = GameManager::Instance->LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  // Closing the card panel also leaves the pyramid with a task, so play can go on from here.
  EXPECT_TRUE(pyramid->currentTask.has_value());
  // With an empty board even the clear-board card ends the offer at once.
  EXPECT_FALSE(cards.choosingCard);
}

TEST_F(CardOffer, LaserOnAnEmptyBoardEndsTheOfferAtOnce) {
  auto& cards = OpenOffer();
  auto* pyramid = GameManager::Instance->LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  // Tilted by hand to the angle the sweep uses. With no cubes to burn, the call must level the
  // head and close the offer before it returns, as no frame is run after it.
  pyramid->head->transform().SetLocalEulerAngles({15, 0, 0});
  pyramid->KillAllCubes();
  EXPECT_FALSE(cards.choosingCard);
  EXPECT_NEAR(pyramid->head->transform().localEulerAngles().x, 0.0f, 1e-4f);
}

// --- the pyramid's developer keys ---

TEST_F(CardOffer, DeveloperKeysMakeThePyramidHappyAndTakeTheLoadedCube) {
  // A save of its own instead of the owed offer: this test needs the player to have a cube loaded,
  // which is checked before any key is pressed.
  WritePlayedSave(1);
  Start();
  Run(1.2);
  GameManager& gm = *GameManager::Instance;
  gm.GameFlow->StartLevel();
  Run(0.2);
  auto* pyramid = gm.LevelManager->CurrentPyramid();
  auto* player = gm.LevelManager->currentPlayer;
  ASSERT_NE(pyramid, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->currentCube, nullptr);
  auto& input = *host_->runtime().Service<engine::Input>();
  // The key is held for exactly one frame, so that frame sees the press. The release is left for
  // the next one.
  auto press = [&](engine::Key key) {
    input.KeyDown(key);
    Frame();
    input.KeyUp(key);
  };
  gm.debugKeys = false;
  press(engine::Key::T);
  EXPECT_NE(player->currentCube, nullptr) << "off without --debug-keys";
  gm.debugKeys = true;
  // Taken before the key is pressed, because the player's own pointer is cleared by it. The handle
  // still tells what became of the cube: it reads null once the cube is back in the pool.
  engine::Handle<Brenvo::Gameplay::Cube::CubeController> loaded(player->currentCube);
  press(engine::Key::T);
  EXPECT_EQ(player->currentCube, nullptr);
  EXPECT_EQ(loaded.Get(), nullptr) << "the loaded cube went back to the pool";

  // H: two full turns over 3 s, half of them in the first few tenths (out-expo).
  press(engine::Key::H);
  // The angle read back wraps at a full turn, so the turning is summed from frame to frame. A step
  // from 350 to 10 reads as -340 and becomes 20. This holds as long as the head turns less than
  // half a turn in a frame.
  float turned = 0, last = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    const float y = pyramid->head->transform().localEulerAngles().y;
    float step = y - last;
    if (step < -180) step += 360;
    turned += step;
    last = y;
  }
  EXPECT_GT(turned, 360.0f) << "more than a turn within the first second";
  // Takes the clock past the 3 s of the turn. Two full turns end where they began, so the angle
  // must be back at zero.
  Run(2.2);
  EXPECT_NEAR(std::fmod(pyramid->head->transform().localEulerAngles().y + 360.0f, 360.0f), 0.0f, 0.5f);
}

// --- the laser clear-out ---

namespace {
// Counts the objects of that name that are really showing. An inactive object ends the walk down
// its branch, so effects lying switched off in a pool are not counted.
int ActiveNamed(engine::Runtime& rt, std::string_view name) {
  int n = 0;
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return;
    if (go.name() == name) ++n;
    for (const engine::Transform* c : go.transform().children()) walk(c->gameObject());
  };
  for (const engine::GameObject* r : rt.roots()) walk(*r);
  return n;
}
}  // namespace

TEST_F(CardOffer, LaserSweepsThreeCubesOnItsTimetable) {
  // Three cubes that differ in number and fruit and stand well apart, so none of them merge and
  // the board still holds three when the sweep begins.
  WriteSave(R"({"groundedCubeData": [
      {"number": 2, "Position": {"X": -2.5, "Y": 0.8, "Z": 12.0}, "Rotation": {"X": 0, "Y": 0, "Z": 0}, "isRainbow": false,
       "RigidbodyVelocity": {"X": 0, "Y": 0, "Z": 0}, "RigidbodyAngularVelocity": {"X": 0, "Y": 0, "Z": 0}, "fruitType": 0},
      {"number": 16, "Position": {"X": 2.5, "Y": 0.8, "Z": 12.0}, "Rotation": {"X": 0, "Y": 0, "Z": 0}, "isRainbow": false,
       "RigidbodyVelocity": {"X": 0, "Y": 0, "Z": 0}, "RigidbodyAngularVelocity": {"X": 0, "Y": 0, "Z": 0}, "fruitType": 1},
      {"number": 32, "Position": {"X": 0.0, "Y": 0.8, "Z": 17.0}, "Rotation": {"X": 0, "Y": 0, "Z": 0}, "isRainbow": false,
       "RigidbodyVelocity": {"X": 0, "Y": 0, "Z": 0}, "RigidbodyAngularVelocity": {"X": 0, "Y": 0, "Z": 0}, "fruitType": 2}],
    "playerData": {"currentLevel": 2, "currentRound": 0, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
                   "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": false}})");
  Start();
  Run(1.2);
  GameManager& gm = *GameManager::Instance;
  gm.GameFlow->StartLevel();
  Run(0.1);
  auto& rt = host_->runtime();
  auto* pyramid = gm.LevelManager->CurrentPyramid();
  ASSERT_NE(pyramid, nullptr);
  ASSERT_EQ(gm.CubeManager->cubesInScene().size(), 3u);
  ASSERT_TRUE(gm.CardManager->choosingCard);
  // A copy, not a reference: the sweep empties the saved board, and the second half of the test
  // needs the same three cubes again.
  const auto board = gm.GameData.groundedCubeData;
  pyramid->KillAllCubes();
  // The head is tilted within the call itself; no frame has run yet.
  EXPECT_NEAR(pyramid->head->transform().localEulerAngles().x, 15.0f, 1e-3f);
  Run(0.9);
  EXPECT_EQ(gm.CubeManager->cubesInScene().size(), 3u) << "the board list empties after the 1 s tilt";
  EXPECT_EQ(ActiveNamed(rt, "LaserBeam"), 0);
  Run(0.2);  // 1.1 s
  EXPECT_TRUE(gm.CubeManager->cubesInScene().empty());
  EXPECT_EQ(ActiveNamed(rt, "LaserBeam"), 3);
  EXPECT_EQ(ActiveNamed(rt, "LaserParticle"), 3);
  // The empty board is already in the save while the cubes still stand in view, so a game closed
  // in mid-sweep does not bring them back.
  EXPECT_NE(ReadSave().find(R"("groundedCubeData": [])"), std::string::npos);
  Run(0.3);  // 1.4 s: the cubes still stand under the beams
  EXPECT_EQ(ActiveNamed(rt, "Explosion"), 0);
  Run(0.2);  // 1.6 s: they burst, the beams are gone
  EXPECT_EQ(ActiveNamed(rt, "Explosion"), 3);
  EXPECT_EQ(ActiveNamed(rt, "LaserBeam"), 0);
  // The burst does not end the offer. It stays open, with the head still down, until the
  // explosions are over.
  EXPECT_TRUE(gm.CardManager->choosingCard);
  EXPECT_NEAR(pyramid->head->transform().localEulerAngles().x, 15.0f, 1e-3f);
  Run(1.0);  // 2.6 s: the explosions are back, the offer over, the head up again
  EXPECT_EQ(ActiveNamed(rt, "Explosion"), 0);
  EXPECT_FALSE(gm.CardManager->choosingCard);
  EXPECT_NEAR(pyramid->head->transform().localEulerAngles().x, 0.0f, 1e-3f);

  // Started again on a new board and left for the hub at once (the failed
  // level's way home): the sweep ends without touching what went away.
  gm.GameData.groundedCubeData = board;
  // Builds the cubes anew from the board data put back on the line before.
  gm.CubeManager->InstantiateCubes();
  ASSERT_EQ(gm.CubeManager->cubesInScene().size(), 3u);
  pyramid->KillAllCubes();
  gm.GameFlow->ReturnToHub();
  // Longer than the whole 2.6 s sweep, so each of its delayed steps would have come due in the
  // hub, where the pyramid and its cubes no longer exist.
  Run(3.0);
  EXPECT_EQ(rt.activeScene(), 0);
  EXPECT_EQ(ActiveNamed(rt, "LaserBeam"), 0);
  EXPECT_EQ(ActiveNamed(rt, "Explosion"), 0);
}
