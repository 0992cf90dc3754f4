// The island's currencies and their save file: first run, in-place updates,
// the first of two entries winning, a deleted file, a damaged one, labels.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TaskSystem/CurrencyText.h"
#include "TaskSystem/Save/SaveData.h"
#include "TaskSystem/Save/TaskSaver.h"
#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "island_fixture.h"

namespace {

using TaskSystem::Save::SaveData;
using TaskSystem::Save::TaskSaver;

// The file as the engine's JSON writer indents it.
std::string Expected(const std::vector<std::pair<std::string, std::int64_t>>& entries) {
  // The entries keep the order they are given in and may repeat a key, so a comparison with this
  // text checks the order and duplicates in the file as well as its indentation. An empty list
  // still gives an "intValues" array, with nothing in it.
  engine::Json list = engine::Json::array();
  for (const auto& [key, value] : entries) {
    engine::Json e = engine::Json::object();
    e["key"] = key;
    e["value"] = value;
    list.push_back(std::move(e));
  }
  engine::Json root = engine::Json::object();
  root["intValues"] = std::move(list);
  return engine::DumpIndented(root);
}

class IslandSaveTest : public test::IslandFixture {};

TEST_F(IslandSaveTest, AFirstAddCreatesOneEntryAndLaterAddsUpdateItInPlace) {
  StartIsland();
  EXPECT_EQ(Registry().CurrentCount("Wood"), 0);
  // Starting the island and reading a count must not write anything; the first Add() makes the
  // file.
  EXPECT_FALSE(std::filesystem::exists(IslandSavePath()));
  Registry().Add("Wood", 2);
  EXPECT_EQ(ReadIslandSave(), Expected({{"Wood_Save", 2}}));
  Registry().Add("Wood", 3);
  // Wood goes from 2 to 2 + 3 = 5 in its own entry, while Stone is new and goes behind it with 0 -
  // 4 = -4.
  Registry().Add("Stone", -4);  // any signed count, no lower bound
  EXPECT_EQ(Registry().CurrentCount("Wood"), 5);
  EXPECT_EQ(ReadIslandSave(), Expected({{"Wood_Save", 5}, {"Stone_Save", -4}}));
  // A restart reads back what was written.
  RestartIsland();
  EXPECT_EQ(Registry().CurrentCount("Wood"), 5);
  EXPECT_EQ(Registry().CurrentCount("Stone"), -4);
}

// Reads see a store at once, while the save service is still writing it.
TEST_F(IslandSaveTest, ReadsSeeTheNewestValueWhileTheWriteIsStillOnItsWay) {
  StartIsland();
  // Both flags are atomic because the writer below runs on another thread than the test body.
  std::atomic<bool> release{false}, wrote{false};
  host_->runtime().saves().SetWriter([&](const std::string& path, std::string_view bytes, std::string& error) {
    // The writer holds back for at most 500 * 10 ms = 5 s. If Add() did wait for it, the test
    // would therefore go on after that time with wrote set and fail, instead of hanging for good.
    for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool ok = engine::ReplaceFileAtomic(path, bytes, error);
    wrote = true;
    return ok;
  });
  Registry().Add("Gold", 7);
  EXPECT_FALSE(wrote) << "the store waited for the disk";
  EXPECT_EQ(Registry().CurrentCount("Gold"), 7);
  // The fallback of -1 differs from the stored 7, so a key that was not found would show.
  EXPECT_EQ(TaskSaver::LoadLong("Gold_Save", -1), 7);
  EXPECT_TRUE(TaskSaver::KeyExists("Gold_Save"));
  // The writer has to be let go before the file is read, since the text expected next is there
  // only once the write has finished.
  release = true;
  EXPECT_EQ(ReadIslandSave(), Expected({{"Gold_Save", 7}}));
}

TEST_F(IslandSaveTest, OfTwoEntriesForOneKeyTheFirstCountsAndIsTheOneUpdated) {
  // The first Wood entry counts, so the amount is 4 and becomes 5 after the Add(). The 9 in third
  // place is neither added in, changed nor removed.
  WriteIslandSave(Expected({{"Wood_Save", 4}, {"Stone_Save", 1}, {"Wood_Save", 9}}));
  StartIsland();
  EXPECT_EQ(Registry().CurrentCount("Wood"), 4);
  Registry().Add("Wood", 1);
  EXPECT_EQ(ReadIslandSave(), Expected({{"Wood_Save", 5}, {"Stone_Save", 1}, {"Wood_Save", 9}}));
}

TEST_F(IslandSaveTest, DeletingTheFileAndReloadingTheSceneBringsBackTheEditorAmounts) {
  StartIsland();
  const auto& authored = Brenvo::Data::GameAssets::Get().island.currencies;
  // Moving each amount 6 away from its authored value makes the later comparison mean something: a
  // reload that kept the old amounts would fail it.
  for (const auto& c : authored) Registry().Add(c.rewardType, 6);
  // The result is not needed, only the wait: a write that landed after the removal below would
  // bring the file back.
  ReadIslandSave();  // on disk
  std::filesystem::remove(IslandSavePath());
  host_->runtime().LoadScene(2);
  Frame();
  Frame();
  for (const auto& c : authored) EXPECT_EQ(Registry().CurrentCount(c.rewardType), c.amount) << c.rewardType;
  // And the same through the store's own reset.
  Registry().Add("Wood", 3);
  // After the reset the key must be gone from the store as well as from the disk, or the next
  // scene load would start from the 3 again.
  TaskSaver::ResetAllKeys();
  EXPECT_FALSE(std::filesystem::exists(IslandSavePath()));
  EXPECT_FALSE(TaskSaver::KeyExists("Wood_Save"));
  host_->runtime().LoadScene(2);
  Frame();
  EXPECT_EQ(Registry().CurrentCount("Wood"), 0);
}

// Whatever is wrong with the file, it is kept aside with a warning and the
// island starts from the editor amounts; the next store writes a good file.
TEST_F(IslandSaveTest, ADamagedFileIsKeptAsideAndTheIslandStartsFromTheEditorAmounts) {
  // The cases range from text that breaks off in the middle to valid JSON of the wrong shape: a
  // list at the root, an object in place of the list, a key that is a number, a fractional value,
  // a missing value. 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit count.
  const std::string cases[] = {
      "",
      R"({"intValues": [{"key": "Wood_Save", "val)",
      R"([{"key": "Wood_Save", "value": 3}])",
      R"({"intValues": {"key": "Wood_Save", "value": 3}})",
      R"({"intValues": [{"key": 5, "value": 3}]})",
      R"({"intValues": [{"key": "Wood_Save", "value": 3.5}]})",
      R"({"intValues": [{"key": "Wood_Save", "value": 18446744073709551615}]})",
      R"({"intValues": [{"key": "Wood_Save"}]})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // An empty folder for each case lets the kept copy be looked for under the same name, ending
    // in -1.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteIslandSave(text);
    // The capture has to begin before the island starts, because the damaged file is read during
    // the start. Exactly one message about it is expected.
    engine::Log::StartCapture();
    StartIsland();
    engine::Log::StopCapture();
    EXPECT_EQ(engine::Log::CountCaptured("island save"), 1);
    EXPECT_EQ(Registry().CurrentCount("Wood"), 0);
    std::ifstream kept(dir_ / "TaskSaveData.json.unreadable-1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), text);
    Registry().Add("Wood", 1);
    EXPECT_EQ(ReadIslandSave(), Expected({{"Wood_Save", 1}}));
    // The host goes before the next round deletes the folder it works in.
    host_.reset();
  }
}

TEST_F(IslandSaveTest, UnknownNamesCountNothingAndAddNothing) {
  StartIsland();
  Registry().Add("Stone", 3);
  // An amount equal to the one asked for is enough, so 3 of 3 passes and 4 does not. Names are
  // case-sensitive, and an unknown name is never enough, not even for a count of 0.
  struct Case {
    const char* name;
    std::int64_t count;
    bool enough;
  } cases[] = {{"Stone", 3, true}, {"Stone", 4, false}, {"Stone", 0, true}, {"stone", 1, false}, {"Coal", 0, false}};
  for (const Case& c : cases) EXPECT_EQ(Registry().IsEnough(c.name, c.count), c.enough) << c.name << " " << c.count;
  Registry().Add("Coal", 5);
  EXPECT_EQ(Registry().CurrentCount("Coal"), 0);
  EXPECT_EQ(ReadIslandSave(), Expected({{"Stone_Save", 3}}));
}

// Labels refresh for their own currency only, and a label that outlived
// its scene is no longer refreshed.
TEST_F(IslandSaveTest, LabelsFollowTheirCurrencyAndOnlyWhileTheirSceneLasts) {
  StartIsland();
  engine::Runtime& rt = host_->runtime();
  // The currency is set before the first Frame(), after which the label is expected to show the
  // current amount.
  auto label = [&](const char* name, const char* currency) {
    engine::GameObject* go = rt.CreateObject(name);
    auto* text = go->AddComponent<engine::ui::Text>();
    go->AddComponent<CurrencyText>()->CurrencyType = currency;
    return text;
  };
  engine::ui::Text* a = label("a", "Wood");
  engine::ui::Text* b = label("b", "Wood");
  engine::ui::Text* other = label("c", "Stone");
  Frame();
  EXPECT_EQ(a->text(), "0");
  // No frame runs between this call and the checks, so the labels must be refreshed within Add()
  // itself.
  Registry().Add("Wood", 12);
  EXPECT_EQ(a->text(), "12");
  EXPECT_EQ(b->text(), "12");
  EXPECT_EQ(other->text(), "0");

  // Only this label is carried over to the next scene. The pointers b and other must not be used
  // after the load.
  rt.DontDestroyOnLoad(&a->gameObject());
  rt.LoadScene(2);
  Frame();
  Frame();
  // The amount itself outlives the scene, 12 + 1 = 13, while the carried label stays at its old
  // text.
  Registry().Add("Wood", 1);
  EXPECT_EQ(Registry().CurrentCount("Wood"), 13);
  EXPECT_EQ(a->text(), "12");
}

// Games side by side on threads (the balancing bot runs them so) each keep
// their own registry, store and file.
TEST_F(IslandSaveTest, IslandsOnTwoThreadsKeepTheirOwnAmountsAndFiles) {
  std::atomic<int> ready{0};
  auto play = [this, &ready](int n, std::int64_t* seen) {
    const auto dir = dir_ / ("t" + std::to_string(n));
    std::filesystem::create_directories(dir);
    brenvo_app::HostOptions o;
    o.dataDir = dir.string();
    o.scene = 2;
    // The host lives and dies on its own thread. It is gone when the thread is joined, so the
    // files read afterwards must already hold the final amounts.
    brenvo_app::GameHost host(o);
    // Both islands are up before either plays.
    ++ready;
    while (ready < 2) std::this_thread::yield();
    // Each thread adds its own n thirty times, giving 30 and 60. With a shared registry, the
    // amounts would run into each other.
    for (int i = 0; i < 30; ++i) {
      host.Frame(brenvo_app::GameHost::kFixedFrame);
      TaskSystem::RewardManager::Instance->Add("Wood", n);
    }
    *seen = TaskSystem::RewardManager::Instance->CurrentCount("Wood");
  };
  std::int64_t one = 0, two = 0;
  // The threads write their results through these pointers, so one and two may be read only after
  // both joins.
  std::thread a(play, 1, &one), b(play, 2, &two);
  a.join();
  b.join();
  EXPECT_EQ(one, 30);
  EXPECT_EQ(two, 60);
  for (int n : {1, 2}) {
    std::ifstream in(dir_ / ("t" + std::to_string(n)) / "TaskSaveData.json", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              Expected({{"Wood_Save", 30 * n}}));
  }
}

TEST(IslandSaveDataTest, WritesWhatTheEngineWriterWritesAndReadsItBack) {
  SaveData data;
  EXPECT_EQ([&] { std::string s; data.WriteTo(s); return s; }(), Expected({}));
  // The second key needs escapes for a quote, a backslash, a newline and a control character, and
  // also carries a two-byte UTF-8 letter. Its value does not fit 32 bits, and the last two values
  // are the ends of the 64-bit range.
  data.intValues = {{"Wood_Save", 1}, {"Quote \" back \\ slash\n\x01 \xc3\xa9_Save", -9000000000LL},
                    {"Big_Save", INT64_MAX}, {"Small_Save", INT64_MIN}};
  std::string text;
  data.WriteTo(text);
  EXPECT_EQ(text, Expected({{"Wood_Save", 1}, {"Quote \" back \\ slash\n\x01 \xc3\xa9_Save", -9000000000LL},
                            {"Big_Save", INT64_MAX}, {"Small_Save", INT64_MIN}}));
  auto back = SaveData::Parse(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->intValues.size(), 4u);
  EXPECT_EQ(back->intValues[1].key, data.intValues[1].key);
  EXPECT_EQ(back->intValues[2].value, INT64_MAX);
  EXPECT_EQ(back->intValues[3].value, INT64_MIN);
  // A file without the list is an empty store, not a damaged one.
  auto empty = SaveData::Parse("{}");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->intValues.empty());
}

}  // namespace
