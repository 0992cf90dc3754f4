/*
 * Checks the loaders of the JSON game data from two sides: the authored files must hold sensible
 * content, and short texts written by the tests must load to exact values or be refused with an
 * error that names file, field and cause. A broken text goes into a new temporary file, is loaded,
 * and the caught message is matched against the quoted field path and the reason. The authored
 * tasks also pass through a small difficulty model that compares neighbours. Editing the authored
 * data can therefore fail a test here without a change to the loaders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Data/Currency.h"
#include "Data/GameAssets.h"
#include "Data/Level.h"
#include "Data/PyramidTask.h"
#include "Data/Sprites.h"
#include "engine/core/json.h"
#include "engine/core/transform.h"

using Brenvo::Data::Level;
using Brenvo::Data::PyramidTask;
using Brenvo::Gameplay::Cube::FruitType;
using ::testing::HasSubstr;

namespace {

// A std::string rather than the bare macro, so that `kAssets + "/data/..."` can join the two at
// run time.
const std::string kAssets = BRENVO_ASSET_DIR;

// GoogleTest makes a new fixture object for each test, so `files_` starts again at 0 and the
// directory is created and deleted around each test.
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    // Within one process the tests run in turn and can reuse the name, because TearDown has
    // removed the directory by then.
    dir_ = std::filesystem::temp_directory_path() / ("brenvo-logic-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed ASSERT too, since that leaves just the test body, so broken runs do not
  // leave files behind.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Puts `text` into f0.json, f1.json and so on and returns the path, so several files of one test
  // can exist side by side.
  std::string Write(const std::string& text) {
    const std::string path = (dir_ / ("f" + std::to_string(files_++) + ".json")).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. A named stream would still be open at the return and could hand the loader a
    // half-written file.
    std::ofstream(path) << text;
    return path;
  }
  // The AssetError text, or "" when loading succeeded.
  template <class Load>
  std::string ErrorOf(Load load, const std::string& text) {
    const std::string path = Write(text);
    try {
      // The loaded value is dropped; what counts is whether the call throws. An exception of
      // another type is not caught here and fails the test.
      load(path);
    } catch (const engine::AssetError& e) {
      // Checked here once for all refused texts, so the callers need to look just at field and
      // reason. EXPECT does not stop the function, so the message is still returned.
      EXPECT_THAT(e.what(), HasSubstr(path));
      return e.what();
    }
    return "";
  }

  std::filesystem::path dir_;
  int files_ = 0;
};

// Expected shots per allowed move: for every entry, the shooter cubes it takes
// to build its number from that fruit's average shooter number; mixed fruits
// waste shots (+25% per extra fruit) and a smaller board leaves less room.
double Difficulty(const PyramidTask& t) {
  // For one Apple entry of 4 with shooter range [2], 10 moves and a 20-cube board: the mean is 2,
  // shots are 4 / 2 = 2, both factors are 1, and the result is 2 / 10 = 0.2.
  double shots = 0;
  for (const auto& r : t.requirements) {
    double mean = 0;
    // Plain average of the range; [2, 4, 8] gives 14 / 3, about 4.67. The range must not be empty,
    // or the division yields NaN; the loader refuses such a range.
    for (int n : r.cubeNumberRange) mean += n;
    mean /= static_cast<double>(r.cubeNumberRange.size());
    // An entry costs at least one shot, however small its number: with a mean of 4.67 a 2 counts
    // as 1, not as 0.43.
    for (int n : r.taskList) shots += std::max(1.0, n / mean);
  }
  // One fruit gives 1.0, two give 1.25, three give 1.5. The cast comes before the subtraction to
  // keep it out of unsigned arithmetic.
  const double fruits = 1.0 + 0.25 * (static_cast<double>(t.requirements.size()) - 1.0);
  // The board factor is relative to 20 cubes, so a board of 16 makes a task 20 / 16 = 1.25 times
  // as hard.
  return shots * fruits * (20.0 / t.maxCubeCount) / t.numberOfMoves;
}

}  // namespace

TEST_F(DataFilesTest, AuthoredTasksStartEasyAndGetHarderGently) {
  const auto tasks = PyramidTask::LoadAll(kAssets + "/data/tasks.json");
  // An ASSERT, because the code below indexes tasks[0] and the last five tasks. With 30 or more,
  // the first five and last five cannot overlap either.
  ASSERT_GE(tasks.size(), 30u);
  ASSERT_EQ(tasks[0].requirements.size(), 1u);
  for (int n : tasks[0].requirements[0].taskList) EXPECT_LE(n, 8);
  std::set<FruitType> fruitsSeen;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Traces count from 1, like the "task 2" in the loader's own messages.
    SCOPED_TRACE(i + 1);
    for (const auto& r : tasks[i].requirements) fruitsSeen.insert(r.fruitType);
    // The first task has nothing to be compared with, but its fruits have already been collected
    // above.
    if (i == 0) continue;
    // Both limits are relative to the task before: after a difficulty of 0.4 the next may lie
    // between 0.32 and 0.5.
    const double previous = Difficulty(tasks[i - 1]), current = Difficulty(tasks[i]);
    // The moves of the later tasks come from the bot's measured win rates:
    // the model cannot see a board filling up until the hands push (small
    // boards, mixed fruits, big cubes), so it may dip a little where the
    // measured curve still falls, never much.
    EXPECT_GE(current, previous * 0.8) << "a task much easier than the one before";
    EXPECT_LE(current, previous * 1.25) << "a jump, not a gentle rise";
  }
  // The first tasks, tuned before the bot, still rise step by step.
  for (std::size_t i = 1; i < std::min<std::size_t>(tasks.size(), 10); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_GE(Difficulty(tasks[i]), Difficulty(tasks[i - 1]));
  }
  // Averages the half-open range [from, to), which must not be empty.
  const auto meanOf = [&](std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += Difficulty(tasks[i]);
    return sum / static_cast<double>(to - from);
  };
  // The neighbour limits alone would let the curve wander without rising, since small dips are
  // allowed. Comparing the two ends proves an overall climb, and averaging five tasks keeps one
  // odd task from deciding it.
  EXPECT_GT(meanOf(tasks.size() - 5, tasks.size()), 1.25 * meanOf(0, 5)) << "the last tasks are the hardest";
  EXPECT_EQ(fruitsSeen.size(), 3u);
  EXPECT_GT(tasks.back().EntryCount(), tasks.front().EntryCount());
}

TEST_F(DataFilesTest, TutorialTaskIsOneAppleFourInTenMoves) {
  const PyramidTask t = PyramidTask::Tutorial();
  EXPECT_EQ(t.numberOfMoves, 10);
  EXPECT_EQ(t.maxCubeCount, 20);
  // Stops the test on a wrong size, since requirements[0] below would otherwise read past the end
  // of an empty list.
  ASSERT_EQ(t.requirements.size(), 1u);
  EXPECT_EQ(t.requirements[0].fruitType, FruitType::Apple);
  EXPECT_EQ(t.requirements[0].requiredAmount, 1);
  EXPECT_EQ(t.requirements[0].taskList, std::vector<int>{4});
  EXPECT_EQ(t.requirements[0].cubeNumberRange, std::vector<int>{2});
}

// The broken task stands second, behind a good one. That tells the two ways of counting apart: the
// field path counts from zero (tasks[1]) while the message counts from one ("task 2").
TEST_F(DataFilesTest, BadTaskFilesNameTheTaskAndTheField) {
  // A good requirement and a good task to build the broken ones from.
  const std::string req = R"({"fruitType": "Apple", "requiredAmount": 1, "taskList": [8], "cubeNumberRange": [2]})";
  const std::string good = R"({"numberOfMoves": 9, "maxCubeCount": 20, "requirements": [)" + req + "]}";
  auto file = [&](const std::string& second) { return R"({"tasks": [)" + good + "," + second + "]}"; };
  // Takes the inside of the requirements array, so several requirements can be joined with commas
  // and an empty text gives an empty array.
  auto task = [](const std::string& reqs, int moves = 9) {
    return R"({"numberOfMoves": )" + std::to_string(moves) + R"(, "maxCubeCount": 20, "requirements": [)" + reqs + "]}";
  };
  // Builds one requirement whose list, range and fruit can be spoilt one at a time while the rest
  // stays valid.
  auto withList = [](const std::string& list, const std::string& range = "[2]", const std::string& fruit = "Apple") {
    return R"({"fruitType": ")" + fruit + R"(", "requiredAmount": 1, "taskList": )" + list + R"(, "cubeNumberRange": )" +
           range + "}";
  };
  struct Case {
    std::string text;
    std::string field;
    std::string what;
  };
  // Covers both ends of the number range: 1 is a power of two but below 2, 256 is above 128, and
  // 12 lies between but is no power. The entry limit is counted over the whole task: lists of 3
  // and 4 make 7, so the error points at `requirements` and not at one list.
  const Case cases[] = {
      {file(task(withList("[8, 12]"))), "tasks[1].requirements[0].taskList[1]", "task 2: 12 is not a power of two from 2 to 128"},
      {file(task(withList("[256]"))), "tasks[1].requirements[0].taskList[0]", "task 2: 256 is not a power"},
      {file(task(withList("[1]"))), "tasks[1].requirements[0].taskList[0]", "task 2: 1 is not a power"},
      {file(task(withList("[]"))), "tasks[1].requirements[0].taskList", "task 2: must not be empty"},
      {file(task(withList("[8]", "[]"))), "tasks[1].requirements[0].cubeNumberRange", "task 2: must not be empty"},
      {file(task(withList("[8]", "[3]"))), "tasks[1].requirements[0].cubeNumberRange[0]", "task 2: 3 is not a power"},
      {file(task(withList("[2, 4, 8]") + "," + withList("[2, 4, 8, 16]", "[2]", "Corn"))), "tasks[1].requirements",
       "task 2: 7 entries, more than the 6 task cubes"},
      {file(task(withList("[8]", "[2]", "Banana"))), "tasks[1].requirements[0].fruitType", "task 2: unknown fruit \"Banana\""},
      {file(task("")), "tasks[1].requirements", "task 2: expected a non-empty array"},
      {file(task(req, 0)), "tasks[1].numberOfMoves", "task 2: must be at least 1"},
      {file(R"({"maxCubeCount": 20, "requirements": [)" + req + "]}"), "tasks[1].numberOfMoves", "missing"},
      {R"({"tasks": []})", "tasks", "expected a non-empty array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string error = ErrorOf(PyramidTask::LoadAll, c.text);
    // The quotes are part of the match: without them 'tasks[1].requirements[0].taskList' would
    // also be found in an error about taskList[0].
    EXPECT_THAT(error, HasSubstr("'" + c.field + "'"));
    EXPECT_THAT(error, HasSubstr(c.what));
  }
  // Six entries is exactly the limit.
  EXPECT_EQ(ErrorOf(PyramidTask::LoadAll, file(task(withList("[2, 4, 8]") + "," + withList("[2, 4, 128]", "[2]", "Corn")))), "");
}

TEST_F(DataFilesTest, AuthoredLevelPlacesBoardShooterPyramidAndFailTrigger) {
  const Level::File file = Level::LoadAll(kAssets + "/data/levels.json");
  ASSERT_EQ(file.levels.size(), 1u);
  const Level& l = file.levels[0];
  ASSERT_EQ(l.levelData.size(), 4u);
  // Keyed by prefab id, so two objects with the same id would collapse into one entry; the size
  // check below then proves four different prefabs.
  std::map<int, glm::vec3> at;
  for (const auto& o : l.levelData) at[o.prefabID] = o.transformData.position;
  ASSERT_EQ(at.size(), 4u);
  EXPECT_FLOAT_EQ(at[21].z, 0.0f);                     // shooter at the near end
  EXPECT_GT(at[20].z, 0.0f);                           // the lane runs along +z
  EXPECT_GT(at[22].z, 16.0f);                          // pyramid past the lane's end
  EXPECT_LT(at[23].y, at[20].y);                       // fail trigger below the board
}

TEST_F(DataFilesTest, LevelFilesConvertEulerDegreesAndIgnoreUnknownMembers) {
  // Unknown members sit at three depths (file, level and object), and loading must pass over each
  // of them.
  const std::string path = Write(R"({"repeatLastLevels": 2, "comment": "ignored", "levels": [
      {"levelID": 4, "designer": "ignored", "levelData": [
        {"prefabID": 20, "transformData": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 1, 2]},
         "customData": {"customFloat": 0.25}, "cubeData": {"number": 16}, "extra": true}]}]})");
  const Level::File file = Level::LoadAll(path);
  EXPECT_EQ(file.repeatLastLevels, 2);
  const auto& o = file.levels[0].levelData[0];
  const glm::quat expected = engine::Transform::EulerToQuat({0, 90, 0});
  // A quaternion and its negative describe the same rotation, so the test compares the size of the
  // dot product with 1 instead of comparing components.
  EXPECT_NEAR(std::abs(glm::dot(o.transformData.rotation, expected)), 1.0f, 1e-6f);
  // Does not lean on the engine's own conversion: a turn of 90 degrees has the sine of its half
  // angle, sin 45 = 0.7071, in the axis component.
  EXPECT_NEAR(std::abs(o.transformData.rotation.y), std::sqrt(0.5f), 1e-6f);  // a quarter turn about up
  EXPECT_FLOAT_EQ(o.transformData.scale.z, 2.0f);
  // Both parts are optional and must be present before they are dereferenced below.
  ASSERT_TRUE(o.customData && o.cubeData);
  EXPECT_FLOAT_EQ(o.customData->customFloat, 0.25f);
  EXPECT_EQ(o.cubeData->number, 16);
}

TEST_F(DataFilesTest, BadLevelFilesNameTheField) {
  const std::string pose = R"("transformData": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]})";
  // Places the objects under test in the second level, after a level with id 1, so the paths begin
  // with levels[1]. Passing "1" as `secondId` makes the two ids clash.
  auto file = [&](const std::string& objects, int repeat = 0, const std::string& secondId = "2") {
    return R"({"repeatLastLevels": )" + std::to_string(repeat) + R"(, "levels": [{"levelID": 1, "levelData": []},
      {"levelID": )" + secondId + R"(, "levelData": [)" + objects + "]}]}";
  };
  struct Case {
    std::string text;
    std::string field;
    std::string what;
  };
  // The customData case shows that a part which is present must be complete: an empty object is
  // refused for its missing customFloat.
  const Case cases[] = {
      {file(R"({"prefabID": 20, "transformData": {"position": [0, 0, 0], "rotation": [0, 0, 0]}})"),
       "levels[1].levelData[0].transformData.scale", "missing"},
      {file(R"({"prefabID": 20, "transformData": {"position": [0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}})"),
       "levels[1].levelData[0].transformData.position", "expected an array of 3 numbers"},
      {file("{" + pose + "}"), "levels[1].levelData[0].prefabID", "missing"},
      {file(R"({"prefabID": 20, )" + pose + R"(, "customData": {}})"), "levels[1].levelData[0].customData.customFloat", "missing"},
      {file("", 0, "1"), "levels[1].levelID", "used twice"},
      {file("", -1), "repeatLastLevels", "must not be negative"},
      {R"({"repeatLastLevels": 0, "levels": []})", "levels", "expected a non-empty array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string error = ErrorOf(Level::LoadAll, c.text);
    EXPECT_THAT(error, HasSubstr("'" + c.field + "'"));
    EXPECT_THAT(error, HasSubstr(c.what));
  }
}

TEST_F(DataFilesTest, CurrencyFilesListEachKnownTypeOnce) {
  EXPECT_THAT(ErrorOf(Brenvo::Data::Currency::LoadAll, R"({"currencies": [{"currencyType": "Gold", "currencySprite": "g"}]})"),
              HasSubstr("'currencies[0].currencyType': unknown currency \"Gold\""));
  // The second entry is blamed for a duplicate, so the path shows index 1.
  EXPECT_THAT(ErrorOf(Brenvo::Data::Currency::LoadAll, R"({"currencies": [{"currencyType": "Money", "currencySprite": "a"},
      {"currencyType": "Money", "currencySprite": "b"}]})"),
              HasSubstr("'currencies[1].currencyType': Money is listed twice"));
}

TEST_F(DataFilesTest, SpriteListsNeedEveryToggleFaceAndLookUpTheFirstExactName) {
  // Holds five faces and leaves out SFXDisabled and both ColorBlind ones; the load that succeeds
  // further down adds these three.
  const std::string all = R"({"spriteName": "VibrationsEnabled", "sprite": "a"}, {"spriteName": "VibrationsDisabled", "sprite": "b"},
      {"spriteName": "MusicEnabled", "sprite": "c"}, {"spriteName": "MusicDisabled", "sprite": "d"},
      {"spriteName": "SFXEnabled", "sprite": "e"})";
  // Without "SFXDisabled": refused, naming the file (ErrorOf checks it) and
  // the missing name.
  EXPECT_THAT(ErrorOf(Brenvo::Data::Sprites::Load, R"({"sprites": [)" + all + "]}"), HasSubstr("no sprite named \"SFXDisabled\""));
  // The entry lacking its sprite is reported by its field, although this list also lacks most of
  // the needed names.
  EXPECT_THAT(ErrorOf(Brenvo::Data::Sprites::Load, R"({"sprites": [{"spriteName": "MusicEnabled"}]})"),
              HasSubstr("'sprites[0].sprite'"));
  // A near miss in case does not count.
  EXPECT_THAT(ErrorOf(Brenvo::Data::Sprites::Load, R"({"sprites": [)" + all + R"(, {"spriteName": "SfxDisabled", "sprite": "f"}]})"),
              HasSubstr("\"SFXDisabled\""));
  // MusicEnabled appears twice here, first with "c" and later with "z". Duplicates are accepted,
  // and the lookup below must return the earlier one.
  const Brenvo::Data::Sprites s = Brenvo::Data::Sprites::Load(
      Write(R"({"sprites": [)" + all + R"(, {"spriteName": "SFXDisabled", "sprite": "f"}, {"spriteName": "MusicEnabled", "sprite": "z"},
      {"spriteName": "ColorBlindEnabled", "sprite": "g"}, {"spriteName": "ColorBlindDisabled", "sprite": "h"}]})"));
  ASSERT_NE(s.Find("MusicEnabled"), nullptr);
  EXPECT_EQ(s.Find("MusicEnabled")->sprite, "c");
  EXPECT_EQ(s.Find("musicenabled"), nullptr);
}

TEST_F(DataFilesTest, GameAssetsLoadTheAuthoredCurrenciesLevelsAndTasks) {
  // Takes the asset directory, not a single file, and must run before Get, which hands out the
  // loaded data.
  Brenvo::Data::GameAssets::Load(kAssets);
  const auto& a = Brenvo::Data::GameAssets::Get();
  ASSERT_EQ(a.currencies.size(), 2u);
  EXPECT_EQ(a.currencies[0].currencyType, Brenvo::Data::CurrencyType::Money);
  EXPECT_EQ(a.currencies[1].currencyType, Brenvo::Data::CurrencyType::Diamond);
  EXPECT_FALSE(a.levels.empty());
  EXPECT_GE(a.tasks.size(), 30u);
}
