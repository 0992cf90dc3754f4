/*
 * Checks that preferences survive a write and a reload with their types, that a damaged file is
 * set aside, and that files are replaced whole. The last test pins down how floats are written as
 * JSON text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

class TempDir : public test::TempDirTest {};

TEST_F(TempDir, PrefsPersistTypedValues) {
  {
    engine::PrefStore store(Path("prefs.json"));
    store.Load();
    store.SetInt("gold", 250);
    store.SetFloat("volume", 0.5f);
    store.SetString("LastEnergyTime", "2026-12-29T10:00:00");
    ASSERT_TRUE(store.Flush());
  }
  // A second store on the same path, made after the first is gone, so the values can only come
  // from the file.
  engine::PrefStore store(Path("prefs.json"));
  store.Load();
  EXPECT_EQ(store.GetInt("gold", 0), 250);
  EXPECT_FLOAT_EQ(store.GetFloat("volume", 1.0f), 0.5f);
  EXPECT_EQ(store.GetString("LastEnergyTime", ""), "2026-12-29T10:00:00");
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetInt("volume", 9), 9);  // a float is not an int
}

TEST_F(TempDir, DamagedPrefsAreKeptAsideWithWarning) {
  { std::ofstream(Path("prefs.json")) << "{\"gold\": 5,,,"; }
  engine::Log::StartCapture();
  engine::PrefStore store(Path("prefs.json"));
  store.Load();
  engine::Log::StopCapture();
  EXPECT_EQ(store.GetInt("gold", 0), 0);
  // A syntax error costs the whole file: gold reads its default although "gold": 5 came before the
  // error.
  EXPECT_EQ(engine::Log::CountCaptured("[warning] preferences file"), 1);
  int kept = 0;
  for (auto& e : fs::directory_iterator(dir_)) kept += e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
  EXPECT_EQ(kept, 1);
}

TEST_F(TempDir, AtomicWriteReplacesAndLeavesNoTemporary) {
  ASSERT_TRUE(engine::WriteFileAtomic(Path("a.json"), "one"));
  ASSERT_TRUE(engine::WriteFileAtomic(Path("a.json"), "two"));
  EXPECT_EQ(engine::ReadTextFile(Path("a.json")).value(), "two");
  EXPECT_FALSE(fs::exists(Path("a.json.tmp")));
  // Missing parent folders are not created; the write reports failure instead.
  EXPECT_FALSE(engine::WriteFileAtomic(Path("no/such/dir/a.json"), "x"));
}

TEST(JsonFloats, ShortestRoundTripWithDecimalPoint) {
  engine::Json j = engine::Json::object();
  j["one"] = 1.0f;
  j["tenth"] = 0.1f;
  j["neg"] = -2.5f;
  j["third"] = 1.0f / 3.0f;
  // 0.1f widened to double would print as 0.10000000149011612; the shortest text that reads back
  // to the same float is 0.1. Keys keep their insertion order.
  EXPECT_EQ(j.dump(), R"({"one":1.0,"tenth":0.1,"neg":-2.5,"third":0.33333334})");
  auto back = engine::ParseJson(j.dump());
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)["third"].get<float>(), 1.0f / 3.0f);
  EXPECT_FALSE(engine::ParseJson("{\"a\": "));
}
