// Files a user, a crash or an attacker could leave in the data folder: none of
// them may crash a reader, wrap a number, or cost more than the bad value.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/folder_lock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Nested(3) gives "[[[1]]]": depth counts the arrays around the inner value.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(JsonLimits, DepthAndSizeAreCheckedBeforeParsing) {
  // In "\0001" the octal escape takes three digits, so it is a zero byte followed by the character
  // 1. The array form keeps the embedded zeros, which a plain char pointer turned into a string
  // would cut at.
  static const char kUtf16[] = "\xFF\xFE{\0\"\0a\0\"\0:\0001\0}\0";
  struct Case {
    const char* name;
    std::string text;
    bool parses;
    const char* errorHas;
  };
  // The limit is inclusive: 64 brackets parse, and the 65th fails at its own position, column 65.
  // The 70 open braces are never closed, yet the depth error must be the one reported, not the
  // syntax error. The long array holds 50001 elements and passes, so the member cap applies to
  // objects and not to arrays.
  const Case cases[] = {
      {"the deepest allowed", Nested(64), true, ""},
      {"one level too deep", Nested(65), false, "nested deeper than 64 levels at line 1, column 65"},
      {"a save-killing depth", "{\"groundedCubeData\": " + Nested(100000) + ", \"playerData\": {}}", false, "nested deeper"},
      {"objects count as levels", std::string(70, '{') + "", false, "nested deeper"},
      {"brackets inside strings are text", "{\"s\": \"" + std::string(100000, '[') + "\\\"[[\"}", true, ""},
      {"over the size cap", "[" + std::string((1u << 20) + 10, ' ') + "]", false, "more than the"},
      {"an object too wide to insert into", "{" + [] {
         // Builds 1100 distinct keys, "0" to "1099", which is past the cap of 1024 while the text
         // stays far below the size cap.
         std::string m;
         for (int i = 0; i < 1100; ++i) m += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
         return m;
       }() + "}", false, "more than 1024 members in one object"},
      {"a long array is fine", "[" + [] {
         std::string m = "0";
         for (int i = 0; i < 50000; ++i) m += ",0";
         return m;
       }() + "]", true, ""},
      {"a syntax error names where", "{\n  \"a\": 1,\n  \"b\": ]\n}", false, "line 3, column 8"},
      {"UTF-8 byte order mark", "\xEF\xBB\xBF{\"a\": 1}", true, ""},
      {"UTF-16", std::string(kUtf16, sizeof kUtf16 - 1), false, "not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = engine::ParseJson(c.text, &error);
    EXPECT_EQ(parsed.has_value(), c.parses) << c.name << ": " << error;
    // An empty errorHas is found at position 0 of any string, so this check passes by itself for
    // the cases that parse.
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.name << ": " << error;
  }
  // Assets may be larger than saves, but not nest deeper.
  EXPECT_TRUE(engine::ParseJson("[" + std::string(2u << 20, ' ') + "]", nullptr, engine::kAssetFileLimits));
  EXPECT_FALSE(engine::ParseJson(Nested(90000), nullptr, engine::kAssetFileLimits));
}

TEST(JsonAssets, IntegersOutsideIntStopTheLoadNamingTheField) {
  struct Case {
    const char* value;
    bool accepted;
  };
  // The rejected values include ones that would look harmless if cut to 32 bits: 4294967299 is
  // 2^32 + 3 and would become 3, and 1099511627776 is 2^40 and would become 0. Both ends of the
  // int range itself are accepted.
  const Case cases[] = {
      {"2147483647", true},          {"-2147483648", true},           {"4294967299", false},
      {"2147483648", false},         {"-2147483649", false},          {"1099511627776", false},
      {"18446744073709551615", false}, {"-9223372036854775808", false},
  };
  for (const Case& c : cases) {
    const auto json = engine::ParseJson(std::string("{\"numberOfMoves\": ") + c.value + "}");
    // Parsing succeeds even for the rejected values; the range check belongs to RequireInt, which
    // knows the field name to report.
    ASSERT_TRUE(json) << c.value;
    try {
      const int v = engine::RequireInt(*json, "numberOfMoves", "tasks.json", "tasks[0]");
      // Reached only when RequireInt did not throw, so a rejected value that gets here fails the
      // test and shows what it was read as.
      EXPECT_TRUE(c.accepted) << c.value << " read as " << v;
      EXPECT_EQ(std::to_string(v), c.value);
    } catch (const engine::AssetError& e) {
      EXPECT_FALSE(c.accepted) << c.value;
      EXPECT_NE(std::string(e.what()).find("tasks.json: field 'tasks[0].numberOfMoves'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("out of range"), std::string::npos) << e.what();
    }
  }
}

class HostilePrefs : public test::TempDirTest {
 protected:
  std::string Path() const { return TempDirTest::Path("prefs.json"); }
  int FilesAside() const {
    int n = 0;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; each
    // match adds 1.
    for (auto& e : fs::directory_iterator(dir_)) n += e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
    return n;
  }
};

TEST_F(HostilePrefs, OneOddValueCostsOnlyItsKey) {
  // The two defaults differ from each other and from the values in the files, so a result of -7 or
  // -9 shows that the default was used.
  struct Case {
    const char* name;
    std::string text;
    int gold;          // read with default -7
    int money;         // read with default -9
    int warnings;
    int aside;         // files moved aside
    const char* keptAfterWrite;  // text the rewritten file still holds
  };
  // A value that cannot be read as an int costs one warning and leaves its neighbours readable:
  // gold 4294967301 is 2^32 + 5 and must give the default -7, not 5, while MoneyAmount still reads
  // 900. Only text that is unusable as a whole, nested too deep or not an object, moves the file
  // aside, and then both keys read their defaults.
  const Case cases[] = {
      {"unknown key holding a bool", R"({"gold":150,"MoneyAmount":900,"futureKey":true})", 150, 900, 1, 0, R"("futureKey": true)"},
      {"known key holding null", R"({"gold":null,"MoneyAmount":900})", -7, 900, 1, 0, R"("gold": 1)"},
      {"array under a key", R"({"gold":150,"x":[1,[2,{}]],"MoneyAmount":3})", 150, 3, 1, 0, R"("x": [)"},
      {"gold past uint32", R"({"gold":4294967301,"MoneyAmount":900})", -7, 900, 1, 0, R"("MoneyAmount": 900)"},
      {"gold at uint64 max", R"({"gold":18446744073709551615,"MoneyAmount":900})", -7, 900, 1, 0, R"("MoneyAmount": 900)"},
      {"gold below int32", R"({"gold":-2147483649,"MoneyAmount":900})", -7, 900, 1, 0, R"("MoneyAmount": 900)"},
      {"int32 extremes are fine", R"({"gold":2147483647,"MoneyAmount":-2147483648})", 2147483647, -2147483648, 0, 0, R"("MoneyAmount": -2147483648)"},
      {"nested past the cap", R"({"x": )" + Nested(100000) + R"(, "gold": 1})", -7, -9, 1, 1, ""},
      {"not an object", "[1, 2]", -7, -9, 1, 1, ""},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty folder, so files moved aside by an earlier case are not
    // counted in this one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    { std::ofstream(Path(), std::ios::binary) << c.text; }
    engine::Log::StartCapture();
    engine::PrefStore store(Path());
    store.Load();
    engine::Log::StopCapture();
    EXPECT_EQ(store.GetInt("gold", -7), c.gold) << c.name;
    EXPECT_EQ(store.GetInt("MoneyAmount", -9), c.money) << c.name;
    EXPECT_EQ(engine::Log::CountCaptured("[warning] preferences file"), c.warnings) << c.name;
    EXPECT_EQ(FilesAside(), c.aside) << c.name;
    // The game writes a key; what it did not touch survives the rewrite.
    store.SetInt("gold", store.GetInt("gold", 1));
    // Where gold was unreadable, the line above stored its default of 1, which is why the null
    // case expects "gold": 1 in the rewritten file.
    ASSERT_TRUE(store.Flush()) << c.name;
    const std::string after = ReadAll(Path());
    EXPECT_NE(after.find(c.keptAfterWrite), std::string::npos) << c.name << ": " << after;
    engine::PrefStore again(Path());
    engine::Log::StartCapture();
    again.Load();
    engine::Log::StopCapture();
    // Loading the rewritten file must not move it aside too, so the count stays what the first
    // load left.
    EXPECT_EQ(FilesAside(), c.aside) << c.name << ": the rewritten file must read back";
    EXPECT_EQ(again.GetInt("gold", -7), store.GetInt("gold", -7)) << c.name;
  }
}

TEST_F(HostilePrefs, OneHolderOfADataFolderAtATime) {
  // Two lock objects in one process exclude each other as well, so no second process is needed
  // here.
  engine::FolderLock first, second;
  std::string why;
  ASSERT_TRUE(first.Acquire(dir_.string(), why)) << why;
  EXPECT_FALSE(second.Acquire(dir_.string(), why));
  // The holder is this very process, so the message carries its own id.
  EXPECT_NE(why.find("in use by another running game (process " + std::to_string(::getpid()) + ")"), std::string::npos) << why;
  first.Release();
  EXPECT_TRUE(second.Acquire(dir_.string(), why)) << why;
  EXPECT_TRUE(first.Acquire((dir_ / "nested" / "new").string(), why)) << "a missing folder is created: " << why;
}
