/*
 * Checks the text of a save and its life on disk. The format tests hold GameDataSerializer's
 * output against a tree built by AsTree and dumped by the JSON library, against hand-written text,
 * and against prints made through an entry cache; they then feed the reader reordered, unusable
 * and damaged text. The disk tests start a game host through the fixture, let its time run, and
 * compare the save file with kFreshSave or with the data the game manager holds. Those that use
 * GameManager::Instance call Start first, and what must be on disk beforehand is written before
 * Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "Data/GameDataSerializer.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game_fixture.h"

using Brenvo::Data::GameDataSerializer;
using Brenvo::Data::Structures;
using Brenvo::Gameplay::Cube::FruitType;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;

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

// The same document built as a library tree, member for member: the save
// writer's bytes must be this tree's dump(2).
engine::Json AsTree(const Structures::GameData& data) {
  // The comparison is on dumped text, so members have to go in here in the order the writer prints
  // them: X, Y, Z, not just the same set of keys.
  auto float3 = [](const Structures::Float3& v) {
    engine::Json j = engine::Json::object();
    j["X"] = v.X;
    j["Y"] = v.Y;
    j["Z"] = v.Z;
    return j;
  };
  engine::Json root = engine::Json::object();
  // Set before the loop so that a board without cubes still dumps as an empty array instead of
  // lacking the member.
  root["groundedCubeData"] = engine::Json::array();
  for (const auto& c : data.groundedCubeData) {
    engine::Json cube = engine::Json::object();
    cube["number"] = c.number;
    cube["Position"] = float3(c.Position);
    cube["Rotation"] = float3(c.Rotation);
    // A constant, not c.isRainbow: the writer prints false whatever the field holds, and the tree
    // has to agree with it.
    cube["isRainbow"] = false;
    cube["RigidbodyVelocity"] = float3(c.RigidbodyVelocity);
    cube["RigidbodyAngularVelocity"] = float3(c.RigidbodyAngularVelocity);
    cube["fruitType"] = static_cast<int>(c.fruitType);
    root["groundedCubeData"].push_back(cube);
  }
  // A save without a player still carries the member, as an explicit null. The reader refuses such
  // text, so this branch serves the writer comparison only.
  if (!data.playerData) {
    root["playerData"] = nullptr;
    return root;
  }
  const auto& p = *data.playerData;
  engine::Json player = engine::Json::object();
  player["currentLevel"] = p.currentLevel;
  player["currentRound"] = p.currentRound;
  // Created even when no boost was collected, so an empty map dumps as {} and the member stays in
  // its place between currentRound and the tutorial flags.
  player["collectedBoostsIds"] = engine::Json::object();
  for (const auto& [id, count] : p.collectedBoostsIds) player["collectedBoostsIds"][std::to_string(id)] = count;
  player["playedMainTutorial"] = p.playedMainTutorial;
  player["playedHandPushTutorial"] = p.playedHandPushTutorial;
  player["tookCurrentBoost"] = p.tookCurrentBoost;
  root["playerData"] = player;
  return root;
}
}  // namespace

TEST(SaveFormat, WriterMatchesTheLibraryOnEmptyAndOddBoards) {
  Structures::GameData empty;
  empty.playerData = Structures::PlayerData{};

  // Floats where shortest-text printers disagree: the fixed/exponent switch
  // on either side, ties between two shortest digit strings, the extremes.
  const float odd[] = {0.0f,        -0.0f,       1e-45f,     1.1754944e-38f, 0.0001f,   0.00012345f, 0.001f,
                       1e-7f,       100000.0f,   123456.0f,  1234567.0f,     1e7f,      16777216.0f, 240823472.0f,
                       3.4028235e38f, 3.8007812f, 46.289062f, -2.2695312f,  0.055664062f, 1.0f / 3.0f, 25.0f,
                       std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  // Copied from empty so that playerData is already engaged; the next lines write through it.
  Structures::GameData oddBoard = empty;
  // A two-digit id, a negative id and the largest int as a count test the integer printing. The
  // level below is the smallest int, written as a subtraction because 2147483648 does not fit an
  // int literal.
  oddBoard.playerData->collectedBoostsIds = {{1, 0}, {12, 3}, {-4, 2147483647}};
  oddBoard.playerData->currentLevel = -2147483647 - 1;
  // The offsets, taken modulo the 24 entries, carry every odd value through several fields. With i
  // = 20, Position.X is odd[20] = 25 while Position.Z wraps to odd[27 % 24] = odd[3]. The negated
  // uses add the opposite sign of each value, and i % 31 keeps the shift within a positive int.
  for (std::size_t i = 0; i < std::size(odd); ++i) {
    Structures::GroundedCubeData c;
    c.number = 1 << (i % 31);
    c.Position = {odd[i], -odd[i], odd[(i + 7) % std::size(odd)]};
    c.Rotation = {odd[(i + 3) % std::size(odd)], 0.5f, -odd[(i + 11) % std::size(odd)]};
    c.RigidbodyVelocity = {odd[(i + 5) % std::size(odd)], 1e30f, -1e-30f};
    c.RigidbodyAngularVelocity = {odd[(i + 13) % std::size(odd)], 7.0f, 1e-5f};
    c.fruitType = static_cast<FruitType>(i % 3);
    oddBoard.groundedCubeData.push_back(c);
  }
  Structures::GameData noPlayer;
  // One default cube and no player, which takes the null branch of AsTree.
  noPlayer.groundedCubeData = {Structures::GroundedCubeData{}};

  const std::pair<const char*, const Structures::GameData*> boards[] = {
      {"empty", &empty}, {"odd floats", &oddBoard}, {"no player", &noPlayer}};
  for (const auto& [name, data] : boards) {
    EXPECT_EQ(GameDataSerializer::Serialize(*data), AsTree(*data).dump(2)) << name;
  }
  // Every float of a wide sweep, one at a time, so a mismatch names the value.
  Structures::GameData one = empty;
  // A single cube is reused for the whole sweep; only two of its floats change from one turn to
  // the next.
  one.groundedCubeData.resize(1);
  int mismatches = 0;
  std::uint32_t bits = 0x3f800000u;
  // Stops after five mismatches, so a broken writer gives a few named values instead of thousands
  // of failures.
  for (int i = 0; i < 4000 && mismatches < 5; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, which makes this a fixed pseudo-random sequence: a
    // mismatch comes back on the next run with the same value.
    bits = bits * 1664525u + 1013904223u;
    float f;
    // Copies the bit pattern instead of converting the number, so tiny, huge and non-finite floats
    // can all turn up.
    std::memcpy(&f, &bits, sizeof f);
    one.groundedCubeData[0].Position.X = f;
    // Runs in steps of 1/64 from -150 at i = 0 to 62.484375 - 150 = -87.515625 at i = 3999.
    one.groundedCubeData[0].Position.Y = static_cast<float>(i) / 64.0f - 150.0f;  // game-sized values
    if (GameDataSerializer::Serialize(one) != AsTree(one).dump(2)) {
      ++mismatches;
      ADD_FAILURE() << "writer and library differ for " << f << " or " << one.groundedCubeData[0].Position.Y;
    }
  }
}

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
  // A search, not an equality, so this pins only the cube part. The text looked for ends in "],",
  // which also proves that another member follows the array.
  EXPECT_NE(text.find(expectedCube), std::string::npos) << text;
  // Ids come out in numeric order; sorted as text, "12" would stand before "3".
  EXPECT_NE(text.find("\"collectedBoostsIds\": {\n      \"3\": 2,\n      \"12\": 1\n    },"), std::string::npos);
  // The text ends at the closing brace with no line break, as the library's dump does.
  EXPECT_NE(text.back(), '\n');

  auto back = GameDataSerializer::Deserialize(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->groundedCubeData.size(), 1u);
  // Exact equality, not nearness: 0.33333334 has to read back as the very float that 1.0f / 3.0f
  // gave.
  EXPECT_EQ(back->groundedCubeData[0].Rotation, cube.Rotation);
  EXPECT_EQ(back->groundedCubeData[0].RigidbodyAngularVelocity, cube.RigidbodyAngularVelocity);
  EXPECT_FALSE(back->groundedCubeData[0].isRainbow);
  EXPECT_EQ(back->groundedCubeData[0].fruitType, FruitType::Corn);
  EXPECT_EQ(back->playerData->BoostCount(12), 1);
  // Printing what was read must give the text of the original board. The lambda clears isRainbow
  // on a copy, since the flag set above does not survive the trip, and leaves data alone.
  EXPECT_EQ(GameDataSerializer::Serialize(*back), GameDataSerializer::Serialize([&] {
              auto d = data;
              d.groundedCubeData[0].isRainbow = false;
              return d;
            }()));
}

// Saves that copy the text of entries unchanged since the last save give the
// very bytes of a fresh print, whatever happened to the board in between.
TEST(SaveFormat, ReusedEntryTextEqualsAFreshPrint) {
  // Number and x together make each cube's text different, so text reused for the wrong entry
  // shows up as a mismatch.
  auto cubeAt = [](int number, float x) {
    Structures::GroundedCubeData c;
    c.number = number;
    c.Position = {x, 0.5f, 4.0f + x};
    c.Rotation = {0.0f, 90.0f * x, 0.0f};
    c.RigidbodyVelocity = {0.0f, 0.0f, x};
    c.fruitType = static_cast<FruitType>(number % 3);
    return c;
  };
  using Board = std::vector<Structures::GroundedCubeData>;
  const Board five = {cubeAt(2, 1), cubeAt(4, 2), cubeAt(8, 3), cubeAt(16, 4), cubeAt(32, 5)};
  // Each edit starts from a new copy of five, not from the previous step's board. The difference
  // the cache sees is therefore between two neighbouring steps, and a step that is plain five
  // undoes the edit before it.
  auto edited = [&](auto edit) {
    Board b = five;
    edit(b);
    return b;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each step is saved after the one before it, through the same cache.
  const std::pair<const char*, Board> steps[] = {
      {"first save", five},
      {"nothing moved", five},
      {"one cube moved a hair", edited([](Board& b) { b[2].Position.Z = std::nextafter(b[2].Position.Z, 10.0f); })},
      {"back where it was", five},
      {"0 became -0 (equal, printed apart)", edited([](Board& b) { b[1].Rotation.X = -0.0f; })},
      {"and back to 0", five},
      {"a NaN", edited([&](Board& b) { b[3].RigidbodyVelocity.Y = nan; })},
      {"one taken from the middle", edited([](Board& b) { b.erase(b.begin() + 1); })},
      {"two more taken", edited([](Board& b) { b.erase(b.begin() + 1, b.begin() + 4); })},
      {"all back and one shot in front", edited([&](Board& b) { b.insert(b.begin(), cubeAt(64, 0.25f)); })},
      {"number and fruit changed in place", edited([](Board& b) {
         b[0].number = 128;
         b[4].fruitType = FruitType::Corn;
       })},
      {"reversed", edited([](Board& b) { std::reverse(b.begin(), b.end()); })},
      {"emptied", {}},
      {"filled again", five},
  };
  Structures::GameData data;
  data.playerData = Structures::PlayerData{};
  // Cache and text live outside the loop on purpose: with new ones for each step there would be no
  // earlier entry to reuse. It also means the order of the steps is part of the test.
  GameDataSerializer::EntryCache cache;
  std::string text;
  for (const auto& [name, board] : steps) {
    data.groundedCubeData = board;
    // The text still holds the previous save here, so SerializeTo has to replace it entirely, also
    // when the new board is shorter, as in the step that empties it.
    GameDataSerializer::SerializeTo(data, text, cache);
    EXPECT_EQ(text, GameDataSerializer::Serialize(data)) << name;
  }
}

TEST(SaveFormat, ReadsAnyOrderIgnoresUnknownAndRejectsUnusable) {
  auto ok = GameDataSerializer::Deserialize(
      R"({"extra": [1,2], "playerData": {"tookCurrentBoost": false, "currentLevel": 7, "future": {"x": 1}},
          "groundedCubeData": [{"fruitType": 1, "number": 8, "Position": {"Z": 2.5, "X": 1}}]})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->playerData->currentLevel, 7);
  EXPECT_FALSE(ok->playerData->tookCurrentBoost);
  EXPECT_EQ(ok->groundedCubeData[0].number, 8);
  // Z came before X in the text and Y was absent; the absent coordinate reads as 0.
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
    // Refusal alone is not enough: each of these texts must also leave a reason in why.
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
  // Zero and negative zero are equal although their bits differ, so the hash cannot be taken from
  // the raw bits. They print differently, so this equality alone cannot tell whether printed text
  // is still good.
  EXPECT_EQ(c, d);
  EXPECT_EQ(c.Hash(), d.Hash());
}

class SaveFileOnDisk : public test::GameFixture {};

TEST_F(SaveFileOnDisk, FirstStartWritesFreshDataAfterATenthOfASecond) {
  Start();
  // Nothing may be on disk at 0.05 s; the second run takes the clock to 0.15 s, past the delay
  // before the first write.
  Run(0.05);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  Run(0.1);
  EXPECT_EQ(ReadSave(), kFreshSave);
}

TEST_F(SaveFileOnDisk, GarbageOrTruncatedFileIsKeptAsideAndGameStartsFresh) {
  // Three ways to be unusable: no JSON at all, JSON cut off after 60 characters, and well-formed
  // JSON that lacks playerData.
  const std::string cases[] = {"\x01\x02 not json at all", std::string(kFreshSave).substr(0, 60), "{\"groundedCubeData\": []}"};
  for (const std::string& garbage : cases) {
    // The host of the previous case goes first, then its files. A leftover copy set aside earlier
    // would be counted in kept below.
    host_.reset();
    for (auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(e.path());
    WriteSave(garbage);
    // Capture starts before the host does, because the warning is raised while the save is being
    // loaded.
    engine::Log::StartCapture();
    Start();
    Run(0.2);
    engine::Log::StopCapture();
    EXPECT_EQ(engine::Log::CountCaptured("[warning] save file"), 1) << garbage;
    EXPECT_EQ(ReadSave(), kFreshSave);
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_)) {
      // rfind with position 0 can match only at the start of the name, so this skips every file
      // without that prefix, the fresh save among them.
      if (e.path().filename().string().rfind("GameData.json.unreadable-", 0) != 0) continue;
      std::ifstream in(e.path(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), garbage);
      ++kept;
    }
    EXPECT_EQ(kept, 1);
  }
}

TEST_F(SaveFileOnDisk, PlayedBoardOnDiskIsTheLibrarysOwnDump) {
  WritePlayedSave(2);
  Start();
  Run(1.6);
  Brenvo::Managers::EventManager::Raise(GameState::InGame);
  for (int shot = 0; shot < 8; ++shot) {
    // shot % 3 - 1 runs through -1, 0, 1, so the shots are dragged to x = 390, 540 and 690 in
    // turn.
    const float x = 540.0f + static_cast<float>(shot % 3 - 1) * 150.0f;
    // Press, drag and release each get a frame of their own, so the game sees three separate input
    // states and not one merged change.
    host_->input().PointerDown({540, 700});
    Frame();
    host_->input().PointerMove({x, 700});
    Frame();
    host_->input().PointerUp({x, 700});
    Frame();
    Run(0.6);
  }
  Run(1.1);  // the board saves once a second
  const GameManager& gm = *GameManager::Instance;
  // Makes sure the comparisons below have cubes to print; an almost empty board would prove
  // little.
  ASSERT_GE(gm.GameData.groundedCubeData.size(), 2u);
  EXPECT_EQ(GameDataSerializer::Serialize(gm.GameData), AsTree(gm.GameData).dump(2));
  // The bytes on disk read back through the library and dump to themselves.
  const std::string onDisk = ReadSave();
  auto parsed = engine::ParseJson(onDisk);
  ASSERT_TRUE(parsed);
  // Parsing and dumping again gives the same bytes only if spacing and number text are already the
  // library's own.
  EXPECT_EQ(parsed->dump(2), onDisk);
  EXPECT_EQ(onDisk, GameDataSerializer::Serialize(gm.GameData));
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
  // Before the tutorial ends the cubes are not even taken into memory, and the file keeps the
  // fresh text despite the changed round.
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
  // Has to come before the save below: until the main tutorial is finished, SavePlayerData leaves
  // the file as it is.
  GameManager::Instance->FinishTutorial();
  GameManager::Instance->GameData.playerData->currentLevel = 4;
  GameManager::Instance->SavePlayerData();
  Restart();
  Run(0.1);
  // Instance is read anew after Restart instead of through a kept reference, which could still
  // mean the manager from before it.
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
  // n stops short of the full length, so the whole text is never among the truncations, while n =
  // 0 gives the empty one.
  for (std::size_t n = 0; n < text.size(); ++n) {
    auto r = GameDataSerializer::Deserialize(std::string_view(text).substr(0, n));
    (r ? usable : refused)++;
  }
  std::uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    std::string damaged = text;
    // The fixed seed makes the damage the same on every run. The position comes from the remainder
    // of the seed and the new byte from its bits 16 to 23.
    seed = seed * 1664525u + 1013904223u;
    const std::size_t at = seed % damaged.size();
    // The new byte may equal the old one or merely change a digit, so a damaged text can rightly
    // read as usable.
    damaged[at] = static_cast<char>((seed >> 16) & 0xFF);
    auto r = GameDataSerializer::Deserialize(damaged);
    (r ? usable : refused)++;
    if (r) {
      EXPECT_TRUE(r->playerData.has_value());
    }
  }
  EXPECT_GT(refused, 0);
  // Each call must have returned and been counted once: one for every truncation and 3000 for the
  // byte changes.
  EXPECT_EQ(usable + refused, static_cast<int>(text.size()) + 3000);
}
