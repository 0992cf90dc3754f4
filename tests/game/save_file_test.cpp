#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Data/GameDataSerializer.h"
#include "Managers/GameManager.h"
#include "engine/core/log.h"
#include "game_fixture.h"

using Brenvo::Data::GameDataSerializer;
using Brenvo::Data::Structures;
using Brenvo::Gameplay::Cube::FruitType;
using Brenvo::Managers::GameManager;

namespace {
// The fresh save, exactly as it must appear on disk.
const char* const kFreshSave = R"({
  "groundedCubeData": [],
  "playerData": {
    "currentLevel": 1,
    "currentRound": 0,
    "collectedBoostsIds": {
      "1": 0,
      "2": 0,
      "3": 0,
      "4": 0,
      "6": 0
    },
    "playedMainTutorial": false,
    "playedHandPushTutorial": false,
    "tookCurrentBoost": true
  }
})";
}  // namespace

TEST(SaveFormat, CubesLayoutFloatsAndRoundTrip) {
  Structures::GameData data;
  Structures::GroundedCubeData cube;
  cube.number = 64;
  cube.Position = {1.0f, 0.1f, -3.25f};
  cube.Rotation = {0.0f, 90.0f, 1.0f / 3.0f};
  cube.isRainbow = true;  // never written as true
  cube.RigidbodyVelocity = {0, 0, 25};
  cube.RigidbodyAngularVelocity = {1e-7f, 0, 0};
  cube.fruitType = FruitType::Corn;
  data.groundedCubeData.push_back(cube);
  data.playerData = Structures::PlayerData{};
  data.playerData->collectedBoostsIds = {{3, 2}, {12, 1}};
  const std::string text = GameDataSerializer::Serialize(data);
  const std::string expectedCube = R"(  "groundedCubeData": [
    {
      "number": 64,
      "Position": {
        "X": 1.0,
        "Y": 0.1,
        "Z": -3.25
      },
      "Rotation": {
        "X": 0.0,
        "Y": 90.0,
        "Z": 0.33333334
      },
      "isRainbow": false,
      "RigidbodyVelocity": {
        "X": 0.0,
        "Y": 0.0,
        "Z": 25.0
      },
      "RigidbodyAngularVelocity": {
        "X": 1e-07,
        "Y": 0.0,
        "Z": 0.0
      },
      "fruitType": 2
    }
  ],)";
  EXPECT_NE(text.find(expectedCube), std::string::npos) << text;
  EXPECT_NE(text.find("\"collectedBoostsIds\": {\n      \"3\": 2,\n      \"12\": 1\n    },"), std::string::npos);
  EXPECT_NE(text.back(), '\n');

  auto back = GameDataSerializer::Deserialize(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->groundedCubeData.size(), 1u);
  EXPECT_EQ(back->groundedCubeData[0].Rotation, cube.Rotation);
  EXPECT_EQ(back->groundedCubeData[0].RigidbodyAngularVelocity, cube.RigidbodyAngularVelocity);
  EXPECT_FALSE(back->groundedCubeData[0].isRainbow);
  EXPECT_EQ(back->groundedCubeData[0].fruitType, FruitType::Corn);
  EXPECT_EQ(back->playerData->BoostCount(12), 1);
  EXPECT_EQ(GameDataSerializer::Serialize(*back), GameDataSerializer::Serialize([&] {
              auto d = data;
              d.groundedCubeData[0].isRainbow = false;
              return d;
            }()));
}

TEST(SaveFormat, ReadsAnyOrderIgnoresUnknownAndRejectsUnusable) {
  auto ok = GameDataSerializer::Deserialize(
      R"({"extra": [1,2], "playerData": {"tookCurrentBoost": false, "currentLevel": 7, "future": {"x": 1}},
          "groundedCubeData": [{"fruitType": 1, "number": 8, "Position": {"Z": 2.5, "X": 1}}]})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->playerData->currentLevel, 7);
  EXPECT_FALSE(ok->playerData->tookCurrentBoost);
  EXPECT_EQ(ok->groundedCubeData[0].number, 8);
  EXPECT_EQ(ok->groundedCubeData[0].Position, (Structures::Float3{1, 0, 2.5f}));

  const char* unusable[] = {
      "",
      "{\"groundedCubeData\": [",                        // truncated
      "[]",                                              // not an object
      "{\"groundedCubeData\": []}",                      // no playerData
      "{\"playerData\": null}",                          // empty playerData
      "{\"playerData\": {\"currentLevel\": \"x\"}}",     // wrong type
      "{\"playerData\": {\"collectedBoostsIds\": {\"two\": 1}}}",  // key not an id
      "{\"playerData\": {}, \"groundedCubeData\": [{\"fruitType\": 9}]}",  // no such fruit
  };
  for (const char* text : unusable) {
    std::string why;
    EXPECT_FALSE(GameDataSerializer::Deserialize(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(Float3Value, EqualityTreatsNaNAsEqualAndHashesAlike) {
  const float nan = std::nanf("");
  const Structures::Float3 a{nan, 1, 2}, b{nan, 1, 2}, c{0.0f, 1, 2}, d{-0.0f, 1, 2};
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.Hash(), b.Hash());
  EXPECT_NE(a, c);
  EXPECT_EQ(c, d);
  EXPECT_EQ(c.Hash(), d.Hash());
}

class SaveFileOnDisk : public test::GameFixture {};

TEST_F(SaveFileOnDisk, FirstStartWritesFreshDataAfterATenthOfASecond) {
  Start();
  Run(0.05);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  Run(0.1);
  EXPECT_EQ(ReadSave(), kFreshSave);
}

TEST_F(SaveFileOnDisk, GarbageOrTruncatedFileIsKeptAsideAndGameStartsFresh) {
  const std::string cases[] = {"\x01\x02 not json at all", std::string(kFreshSave).substr(0, 60), "{\"groundedCubeData\": []}"};
  for (const std::string& garbage : cases) {
    host_.reset();
    for (auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
    WriteSave(garbage);
    engine::Log::StartCapture();
    Start();
    Run(0.2);
    engine::Log::StopCapture();
    EXPECT_EQ(engine::Log::CountCaptured("[warning] save file"), 1) << garbage;
    EXPECT_EQ(ReadSave(), kFreshSave);
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_)) {
      if (e.path().filename().string().rfind("GameData.json.unreadable-", 0) != 0) continue;
      std::ifstream in(e.path(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), garbage);
      ++kept;
    }
    EXPECT_EQ(kept, 1);
  }
}

TEST_F(SaveFileOnDisk, NothingIsSavedBeforeTheMainTutorialEnds) {
  Start();
  Run(0.2);
  GameManager& gm = *GameManager::Instance;
  gm.GameData.playerData->currentRound = 5;
  gm.SavePlayerData();
  Structures::GroundedCubeData cube;
  cube.number = 4;
  gm.SaveCubesData({cube});
  EXPECT_TRUE(gm.GameData.groundedCubeData.empty());
  EXPECT_EQ(ReadSave(), kFreshSave);

  gm.FinishTutorial();  // writes at once
  EXPECT_NE(ReadSave().find("\"playedMainTutorial\": true"), std::string::npos);
  gm.SaveCubesData({cube});
  EXPECT_NE(ReadSave().find("\"number\": 4"), std::string::npos);
}

TEST_F(SaveFileOnDisk, SavedProgressIsReadBackOnTheNextStart) {
  Start();
  Run(0.2);
  GameManager::Instance->FinishTutorial();
  GameManager::Instance->GameData.playerData->currentLevel = 4;
  GameManager::Instance->SavePlayerData();
  Restart();
  Run(0.1);
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_EQ(GameManager::Instance->GameData.playerData->currentLevel, 4);
  EXPECT_TRUE(GameManager::Instance->GameData.playerData->playedMainTutorial);
}

TEST(SaveFormat, DamagedTextNeverCrashesTheReader) {
  // Every truncation and a spread of byte flips of a real save: each either
  // reads as a usable save or is refused, and nothing throws or crashes.
  Structures::GameData data;
  data.playerData = Structures::PlayerData{};
  data.playerData->collectedBoostsIds = {{1, 0}, {2, 3}};
  Structures::GroundedCubeData cube;
  cube.number = 8;
  cube.Position = {1.5f, 0.8f, 12.0f};
  data.groundedCubeData = {cube, cube};
  const std::string text = GameDataSerializer::Serialize(data);
  int usable = 0, refused = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    auto r = GameDataSerializer::Deserialize(std::string_view(text).substr(0, n));
    (r ? usable : refused)++;
  }
  std::uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    std::string damaged = text;
    seed = seed * 1664525u + 1013904223u;
    const std::size_t at = seed % damaged.size();
    damaged[at] = static_cast<char>((seed >> 16) & 0xFF);
    auto r = GameDataSerializer::Deserialize(damaged);
    (r ? usable : refused)++;
    if (r) {
      EXPECT_TRUE(r->playerData.has_value());
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_EQ(usable + refused, static_cast<int>(text.size()) + 3000);
}
