/*
 * Drives the level manager through game states and checks what it builds, pays and saves. Entering
 * Menu returns the previous level's objects to the pool and builds the current level; Win pays the
 * earnings and saves the next position; Fail leaves progress alone. Tests call Start first,
 * because it supplies the levels and pool templates the states work on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Managers/DataManager.h"
#include "Managers/EventManager.h"
#include "engine/core/transform.h"
#include "logic_fixture.h"

using Brenvo::Data::Level;
using Brenvo::Data::ObjectData;
using Brenvo::Managers::DataManager;
using Brenvo::Managers::EventManager;
using Brenvo::Managers::GameState;

namespace {
constexpr int kBoard = 1;
constexpr int kMarker = 2;
// Not part of any level built here; it stands for objects borrowed from the pool during play.
constexpr int kCube = 3;

// Level `id`: a board at z = id and a marker whose custom value is id.
Level MakeLevel(int id) {
  // The rotation and the scale differ from the defaults, so a transform that was not applied shows
  // up in the checks.
  Level l;
  l.levelID = id;
  ObjectData board;
  board.prefabID = kBoard;
  board.transformData = {{0.0f, 0.0f, static_cast<float>(id)}, engine::Transform::EulerToQuat({0, 90, 0}), {2, 1, 1}};
  ObjectData marker;
  marker.prefabID = kMarker;
  marker.customData = Brenvo::Data::CustomData(static_cast<float>(id));
  l.levelData = {board, marker};
  return l;
}
}  // namespace

class LevelTest : public test::LogicFixture {
 protected:
  // Replaces the loaded levels before the managers start. Ids begin at 101 so that they cannot be
  // mistaken for list positions (from 0) or level numbers (from 1). One board and one marker are
  // pooled, just enough for a single level.
  void Start(int levelCount, int repeatLastLevels) {
    level->levels.clear();
    for (int i = 1; i <= levelCount; ++i) level->levels.push_back(MakeLevel(100 + i));
    level->repeatLastLevels = repeatLastLevels;
    StartManagers({Template(kBoard, "Board", 1), Template(kMarker, "Marker", 1), Template(kCube, "Cube", 2)});
  }
  int BuiltLevelId() const { return level->currentLevel ? level->currentLevel->levelID : -1; }
  // Finds the first object in use with this prefab id, skipping handles that no longer point to an
  // object; null if there is none.
  engine::GameObject* Lent(int id) const {
    for (const auto& h : level->currentObjects)
      if (h && h->GetComponent<OPrefabInfo>()->prefabID == id) return h.Get();
    return nullptr;
  }
};

TEST_F(LevelTest, FreshInstallPlaysTheFirstLevelAsLevelOne) {
  Start(3, 0);
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(level->CurrentLevel(), 1);
  // Counts from 0 as a position in the list, while CurrentLevel counts from 1 as the number of the
  // level being played.
  EXPECT_EQ(level->currentLevelId(), 0);
  EXPECT_EQ(BuiltLevelId(), 101);
  ASSERT_EQ(level->currentObjects.size(), 2u);
  engine::GameObject* board = Lent(kBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->transform().parent(), &level->levelParent()->transform());
  EXPECT_EQ(root->transform().GetChild(0), &level->levelParent()->transform());  // hidden when leaving for the hub
  EXPECT_FLOAT_EQ(board->transform().localPosition().z, 101.0f);
  EXPECT_NEAR(board->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(board->transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(Lent(kMarker)->GetComponent<Brenvo::Data::Object::OCustomData>()->runtimeFloat(), 101.0f);
}

TEST_F(LevelTest, WinningPaysTheLevelAndStoresTheNextOne) {
  Start(3, 0);
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // Set during play, since entering Menu resets the earnings.
  level->earnedMoneyInLevel = 40;
  level->earnedGemInLevel = 3;
  EventManager::Raise(GameState::Win);
  EXPECT_EQ(economy->CurrencyAmounts.at(Brenvo::Data::CurrencyType::Money), 40);
  EXPECT_EQ(economy->CurrencyAmounts.at(Brenvo::Data::CurrencyType::Diamond), 3);
  EXPECT_EQ(DataManager::GetData("currentLevel", 0), 2);
  EXPECT_EQ(DataManager::GetData("currentLevelId", -1), 1);
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(level->earnedMoneyInLevel, 0);
  EXPECT_EQ(BuiltLevelId(), 102);
  EXPECT_EQ(level->CurrentLevel(), 2);
}

TEST_F(LevelTest, PassingTheEndLoopsAsRepeatLastLevelsSays) {
  struct Case {
    int repeatLastLevels;
    std::vector<int> played;  // levelIDs of twelve levels in a row
  };
  // With five levels and a repeat of 3, play goes back from 105 to 103 and cycles through the last
  // three. A repeat of 0, or of 5 and more, cycles through the whole list.
  const Case cases[] = {
      {0, {101, 102, 103, 104, 105, 101, 102, 103, 104, 105, 101, 102}},
      {3, {101, 102, 103, 104, 105, 103, 104, 105, 103, 104, 105, 103}},
      {5, {101, 102, 103, 104, 105, 101, 102, 103, 104, 105, 101, 102}},
      {7, {101, 102, 103, 104, 105, 101, 102, 103, 104, 105, 101, 102}},
  };
  Start(5, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeatLastLevels);
    // Clearing the preferences is enough to restart at level 1, so progress must be read from them
    // and not from a copy kept by the manager.
    rt.prefs().DeleteAll();  // a fresh install for each case
    level->repeatLastLevels = c.repeatLastLevels;
    std::vector<int> played, numbers;
    for (int i = 0; i < 12; ++i) {
      EventManager::Raise(GameState::Menu);
      played.push_back(BuiltLevelId());
      // Read before Win moves on. The number keeps climbing to 12 while the levels built repeat.
      numbers.push_back(level->CurrentLevel());
      EventManager::Raise(GameState::InGame);
      EventManager::Raise(GameState::Win);
    }
    EXPECT_EQ(played, c.played);
    EXPECT_THAT(numbers, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  }
}

TEST_F(LevelTest, MenuTwiceReturnsEverythingAndBuildsAgain) {
  Start(2, 0);
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  // Borrowing adds the cube to currentObjects, which is how the next Menu knows to return it.
  OPrefabInfo* shot = pool->GetFromPool(kCube);  // lent during play
  ASSERT_EQ(level->currentObjects.size(), 3u);
  EventManager::Raise(GameState::Menu);
  EXPECT_TRUE(IsIdle(shot));
  EXPECT_TRUE(level->levelCleared());
  ASSERT_EQ(level->currentObjects.size(), 2u);
  EXPECT_NE(Lent(kBoard), nullptr);
  EXPECT_NE(Lent(kMarker), nullptr);
  // The single board is in use again, while both cubes are back in the pool.
  EXPECT_EQ(IdleCount(kBoard), 0);
  EXPECT_EQ(IdleCount(kCube), 2);
  // With one board pooled, building before returning the old objects would have forced an
  // extension.
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 0);  // the same copies came back
  EXPECT_EQ(BuiltLevelId(), 101);
}

TEST_F(LevelTest, FailChangesNoProgression) {
  Start(3, 0);
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  level->earnedMoneyInLevel = 25;
  EventManager::Raise(GameState::Fail);
  EXPECT_EQ(level->CurrentLevel(), 1);
  EXPECT_EQ(level->currentLevelId(), 0);
  // Checks for the keys themselves, because a saved default would look the same through the
  // getters.
  EXPECT_FALSE(rt.prefs().HasKey("currentLevel"));
  EXPECT_FALSE(rt.prefs().HasKey("currentLevelId"));
  EXPECT_EQ(economy->CurrencyAmounts.at(Brenvo::Data::CurrencyType::Money), 0);
  // The failed level stays standing until the next Menu.
  EXPECT_EQ(level->currentObjects.size(), 2u);
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(BuiltLevelId(), 101);
}

TEST_F(LevelTest, ASpecificLevelIsPlayedOnceThenTheOrderResumes) {
  Start(4, 0);
  level->PlaySpecificLevel(999);  // no such level: nothing changes
  EXPECT_FALSE(level->manualCreation);
  level->PlaySpecificLevel(103);
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(BuiltLevelId(), 103);
  // The win moves the saved position from 0 to 1, so 102 follows and not 104, the neighbour of the
  // level just played.
  EventManager::Raise(GameState::Win);
  EXPECT_FALSE(level->manualCreation);
  EventManager::Raise(GameState::Menu);
  EXPECT_EQ(BuiltLevelId(), 102);  // the stored order goes on from where it was
  EXPECT_EQ(level->GetLevelById(104)->levelID, 104);
  EXPECT_EQ(level->GetLevelById(7), nullptr);
}
