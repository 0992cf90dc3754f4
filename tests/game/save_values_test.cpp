// Saves and asset files holding values this game could never have written:
// the reader keeps what is sound, drops or clamps the rest, and never wraps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Data/GameAssets.h"
#include "Data/GameDataSerializer.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

using Brenvo::Data::GameAssets;
using Brenvo::Data::GameDataSerializer;
using Brenvo::Data::Structures;

namespace {

// Number and x are pasted in as raw JSON, not converted from numbers, so a test can pass what an
// int or float could not carry: Cube("4", "\"NaN\"") puts a quoted string where X belongs.
std::string Cube(const std::string& number, const std::string& x = "1.0") {
  return R"({"number": )" + number + R"(, "Position": {"X": )" + x + R"(, "Y": 0.5, "Z": 3.0}, "fruitType": 0})";
}

// The player argument is the inside of the object without its braces, so an empty string gives
// "playerData": {}. A comma goes before every cube but the first, as board is still empty at that
// point.
std::string Save(const std::vector<std::string>& cubes, const std::string& player) {
  std::string board;
  for (const auto& c : cubes) board += (board.empty() ? "" : ", ") + c;
  return R"({"groundedCubeData": [)" + board + R"(], "playerData": {)" + player + "}}";
}

}  // namespace

TEST(SaveValues, WhatTheGameCouldNotHaveWrittenIsDroppedOrClamped) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> board;  // numbers kept, in order
    int level, round;
    std::vector<std::pair<int, int>> boosts;
    // Counts messages, not dropped values: the case with 3, -8, 0 and 1 loses four cubes and
    // expects one warning, while level, round and boost count out of range give one each.
    int warnings;
  };
  const std::string known = R"("collectedBoostsIds": {"1": 0, "3": 2})";
  // The largest number kept is 1048576; its double, 2097152, is dropped, and so is 1, although it
  // is a power of two. Cubes with bad values vanish from the board, but counters are pulled to the
  // nearest limit: a level of -5 becomes 1 and a boost count of -4 becomes 0.
  const Case cases[] = {
      {"sound values", Save({Cube("2"), Cube("4096"), Cube("1048576")}, known), {2, 4096, 1048576}, 1, 0, {{1, 0}, {3, 2}}, 0},
      {"not powers of two", Save({Cube("3"), Cube("8"), Cube("-8"), Cube("0"), Cube("1")}, known), {8}, 1, 0, {{1, 0}, {3, 2}}, 1},
      {"past the largest", Save({Cube("2147483647"), Cube("1073741824"), Cube("2097152"), Cube("16")}, known), {16}, 1, 0, {{1, 0}, {3, 2}}, 1},
      {"positions not finite", Save({Cube("2", "null"), Cube("4", "\"Infinity\""), Cube("8", "\"NaN\""), Cube("16")}, known), {16}, 1, 0, {{1, 0}, {3, 2}}, 1},
      {"counters at the top", Save({}, R"("currentLevel": 2147483647, "currentRound": 2147483647, "collectedBoostsIds": {"3": 2147483647})"),
       {}, GameDataSerializer::kLargestLevel, GameDataSerializer::kLargestRound, {{3, GameDataSerializer::kLargestBoostCount}}, 3},
      {"counters below", Save({}, R"("currentLevel": -5, "currentRound": -1, "collectedBoostsIds": {"1": -4, "3": 1})"),
       {}, 1, 0, {{1, 0}, {3, 1}}, 3},
      {"unknown boost ids", Save({}, R"("collectedBoostsIds": {"1": 1, "99": 4, "-3": 1, "3": 0})"), {}, 1, 0, {{1, 1}, {3, 0}}, 1},
  };
  GameDataSerializer::Rules rules;
  // Ids outside this list are dropped with their counts, which is how 99 and -3 disappear in the
  // last case.
  rules.knownBoostIds = {1, 2, 3, 4, 6};
  for (const Case& c : cases) {
    // Capture wraps just the one read, so the warnings counted below belong to this case.
    engine::Log::StartCapture();
    std::string why;
    const auto data = GameDataSerializer::Deserialize(c.text, &why, rules);
    engine::Log::StopCapture();
    // Ends the test on a refusal, since the lines below read through data.
    ASSERT_TRUE(data) << c.name << ": " << why;
    std::vector<int> board;
    for (const auto& cube : data->groundedCubeData) board.push_back(cube.number);
    EXPECT_EQ(board, c.board) << c.name;
    EXPECT_EQ(data->playerData->currentLevel, c.level) << c.name;
    EXPECT_EQ(data->playerData->currentRound, c.round) << c.name;
    std::vector<std::pair<int, int>> boosts(data->playerData->collectedBoostsIds.begin(), data->playerData->collectedBoostsIds.end());
    EXPECT_EQ(boosts, c.boosts) << c.name;
    EXPECT_EQ(engine::Log::CountCaptured("[warning] save file"), c.warnings) << c.name;
  }
}

TEST(SaveValues, HostileSizesAreTrimmedToWhatABoardHolds) {
  // RulesFor takes its limits from the loaded assets, so the load has to come first.
  GameAssets::Load(BRENVO_ASSET_DIR);
  const auto rules = GameDataSerializer::RulesFor(GameAssets::Get());
  int capacity = 0;
  for (const auto& t : GameAssets::Get().tasks) capacity = std::max(capacity, t.maxCubeCount);
  // The calming boost (3 times 2 here) lets the board hold more before the push.
  EXPECT_EQ(rules.maxBoardEntries, static_cast<std::size_t>(capacity + 6));

  std::vector<std::string> many(3000, Cube("8"));
  // A marker: the other entries are all 8, so finding 2 in front afterwards shows that the list
  // was cut at its end.
  many[0] = Cube("2");
  std::string ids;
  // A thousand distinct ids are still few enough to be parsed; all but the five known ones are
  // then dropped.
  for (int id = 1; id <= 1000; ++id) ids += (ids.empty() ? "" : ", ") + ("\"" + std::to_string(id) + "\": 1");
  engine::Log::StartCapture();
  const auto data = GameDataSerializer::Deserialize(Save(many, "\"collectedBoostsIds\": {" + ids + "}"), nullptr, rules);
  engine::Log::StopCapture();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->groundedCubeData.size(), rules.maxBoardEntries);
  EXPECT_EQ(data->groundedCubeData.front().number, 2);  // the first ones are kept
  EXPECT_EQ(data->playerData->collectedBoostsIds.size(), 5u);
  EXPECT_EQ(engine::Log::CountCaptured("board entries beyond"), 1);

  // A longer list is refused before it is parsed (each member of an object
  // is checked against those before it): the file goes aside.
  for (int id = 1001; id <= 60000; ++id) ids += ", \"" + std::to_string(id) + "\": 1";
  // The reason is checked as well as the refusal, so text refused for some other cause would not
  // pass for one with too many members.
  std::string why;
  EXPECT_FALSE(GameDataSerializer::Deserialize(Save({}, "\"collectedBoostsIds\": {" + ids + "}"), &why, rules));
  EXPECT_NE(why.find("members"), std::string::npos) << why;
}

TEST(AssetValues, OutOfRangeAndBrokenFilesStopTheLoadNamingFileAndPlace) {
  const std::string dir = ::testing::TempDir() + "/brenvo-asset-values";
  struct Case {
    const char* file;
    const char* from;  // text in the shipped file
    std::string to;    // what it becomes
    std::vector<const char*> messageHas;
  };
  // Most of the numbers would look harmless if cut to 32 bits: 4294967300 is 2^32 + 4 and would
  // become 4, and 4294967316 would become 20. Where the replacement ends in "x": the shipped value
  // moves to that unused name, so the JSON stays well formed and the range check is what fails.
  const Case cases[] = {
      {"boosts.json", R"("maxCollect": 3)", R"("maxCollect": 1099511627776)", {"boosts.json", "boosts[2].maxCollect", "out of range"}},
      {"boosts.json", R"("id": 4,)", R"("id": 4294967300,)", {"boosts[3].id", "out of range"}},
      {"levels.json", R"("prefabID": )", R"("prefabID": 4294967316, "x": )", {"levels.json", "prefabID", "out of range"}},
      {"tasks.json", R"("numberOfMoves": )", R"("numberOfMoves": 4294967299, "x": )", {"tasks.json", "numberOfMoves", "out of range"}},
      {"levels.json", R"("levelData": [)", std::string(R"("levelData": [)") + [] {
         std::string many;
         // Three hundred entries exceed the limit of 256 by themselves. Each ends in a comma
         // because they go in front of the entries already in the list.
         for (int i = 0; i < 300; ++i)
           many += R"({"prefabID": 20, "transformData": {"position": [0, 0, 10], "rotation": [0, 0, 0], "scale": [1, 1, 1]}},)";
         return many;
       }(), {"levels.json", "levels[0].levelData", "more than the 256"}},
      {"sounds.json", R"("audios")", R"("audios": ], "y")", {"sounds.json", "line 2, column"}},
      {"currencies.json", R"("currencies")", R"("x": )" "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[" R"(, "currencies")",
       {"currencies.json", "nested deeper"}},
  };
  for (const Case& c : cases) {
    // Every case starts from a new copy of the shipped data, so the one edit made below is the
    // only difference and the error can be put down to it.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::string(BRENVO_ASSET_DIR) + "/data", dir + "/data", std::filesystem::copy_options::recursive);
    const std::string path = dir + "/data/" + c.file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.find(c.from);
    // Without this check, a text no longer found in the shipped file would leave nothing to
    // replace.
    ASSERT_NE(at, std::string::npos) << c.file << " has no " << c.from;
    // Only the first occurrence changes, which is why the messages can name a fixed place such as
    // levels[0].
    text.replace(at, std::string(c.from).size(), c.to);
    // The temporary stream is destroyed at the end of the statement, so the edited file is flushed
    // and closed before Load opens it.
    std::ofstream(path, std::ios::trunc) << text;
    try {
      GameAssets::Load(dir);
      ADD_FAILURE() << c.file << " loaded with " << c.to;
    } catch (const engine::AssetError& e) {
      // Every fragment has to appear in the message, so an error about the wrong file or place
      // fails too.
      for (const char* has : c.messageHas) EXPECT_NE(std::string(e.what()).find(has), std::string::npos) << e.what();
    }
  }
  // Load sets what GameAssets::Get hands out across tests, so the shipped assets go back in after
  // the broken ones.
  GameAssets::Load(BRENVO_ASSET_DIR);
}
