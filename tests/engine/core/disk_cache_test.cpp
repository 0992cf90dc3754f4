/*
 * Stores one payload under a kind and a number, then checks that Load gives back exactly those
 * bytes and treats another key, another kind or a spoiled file as a miss. The fixture reads and
 * rewrites the entry's file directly, at the path the cache reports, so the damage bypasses the
 * cache's own writing. A second test covers a cache built without a folder, and the choice of user
 * folder from environment variables, which it changes and then puts back.
 */
#include "engine/core/disk_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

class DiskCacheTest : public test::TempDirTest {
 protected:
  std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The stream is a temporary, closed when the statement ends, so a Load right after sees all the
  // bytes.
  void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                   static_cast<std::streamsize>(bytes.size()));
  }
};

}  // namespace

TEST_F(DiskCacheTest, AnEntryReadsBackAsStoredAndAnyDamageReadsAsMissing) {
  const engine::DiskCache cache((dir_ / "cache").string());
  const std::vector<std::uint8_t> payload = {1, 2, 3, 250, 0, 7, 7, 9};
  std::vector<std::uint8_t> out;
  EXPECT_FALSE(cache.Load("sound", 42, out)) << "nothing stored yet";
  ASSERT_TRUE(cache.Store("sound", 42, payload.data(), payload.size()));
  ASSERT_TRUE(cache.Load("sound", 42, out));
  EXPECT_EQ(out, payload);
  EXPECT_FALSE(cache.Load("sound", 43, out)) << "another key";
  EXPECT_FALSE(cache.Load("sprites", 42, out)) << "another kind";

  const std::string path = cache.PathOf("sound", 42);
  // Taken before any damage; each round below starts from a copy of it, so damages do not add up.
  const std::vector<std::uint8_t> whole = FileBytes(path);
  struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
  };
  const Damage damages[] = {
      {"a payload byte flipped", [](std::vector<std::uint8_t>& b) { b.back() ^= 0x10; }},
      {"cut short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 3); }},
      {"only half a header", [](std::vector<std::uint8_t>& b) { b.resize(12); }},
      {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
      {"a byte too many", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
      {"another format", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<std::uint8_t> bytes = whole;
    d.apply(bytes);
    // Creates the file anew, since the failed Load of the round before must have deleted it.
    WriteBytes(path, bytes);
    EXPECT_FALSE(cache.Load("sound", 42, out));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a damaged entry stays behind";
  }
  // An entry copied under another key is not taken for that key's.
  ASSERT_TRUE(cache.Store("sound", 42, payload.data(), payload.size()));
  std::filesystem::copy_file(path, cache.PathOf("sound", 44));
  EXPECT_FALSE(cache.Load("sound", 44, out));
  // Stored again, it reads back whole.
  ASSERT_TRUE(cache.Load("sound", 42, out));
  EXPECT_EQ(out, payload);
}

TEST_F(DiskCacheTest, WithoutAFolderNothingIsKeptAndTheUserFolderFollowsXdg) {
  const engine::DiskCache none;
  const std::uint8_t byte = 1;
  std::vector<std::uint8_t> out;
  EXPECT_FALSE(none.Store("sound", 1, &byte, 1));
  EXPECT_FALSE(none.Load("sound", 1, out));

  const char* oldXdg = std::getenv("XDG_CACHE_HOME");
  // Copied because setenv may invalidate what getenv returned; later oldXdg only tells whether the
  // variable was set.
  const std::string saved = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
  EXPECT_EQ(engine::DiskCache::UserFolder("brenvo"), "/somewhere/cache/brenvo");
  // A relative path is passed over, so the result falls back to .cache under HOME.
  setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
  setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(engine::DiskCache::UserFolder("brenvo"), (dir_ / ".cache" / "brenvo").string());
  // A variable that was unset is removed again, not left as an empty string.
  if (oldXdg) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
}
