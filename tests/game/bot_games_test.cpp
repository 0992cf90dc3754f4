// A bot game's outcome depends only on its task, seed and moves: not on the
// thread that plays it, on the games that ran before it on that thread, or on
// the games played beside it at the same time. The balancing bot's figures
// and the replays of its games through the executable rest on this.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Data/GameAssets.h"
#include "bot_game.h"
#include "engine/core/log.h"
#include "engine/core/recycled_blocks.h"
#include "engine/render/font.h"

namespace {

using playbot::Strategy;

struct Case {
  const char* name;
  int task;
  std::uint64_t seed;
  Strategy strategy;
  bool cards;
};

// Short games with busy boards: two and three fruits, both strategies, with
// and without cards (so rainbows, ghosts and wings come up).
const Case kGames[] = {
    {"task 2, random", 2, 2001, Strategy::RandomLane, false},
    {"task 6, nearest, cards", 6, 6002, Strategy::NearestEqual, true},
    {"task 6, random", 6, 6001, Strategy::RandomLane, false},
    {"task 3, nearest", 3, 3001, Strategy::NearestEqual, false},
};

class BotGames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
    // Shared by every game's labels: loaded once, as the bot does.
    engine::DefaultFont();
    engine::RegularFont();
  }

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() / ("brenvo-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Plays the game in a folder of its own, named by `run` and the game.
  playbot::BotResult Play(const Case& c, const std::string& run) const {
    playbot::BotSetup setup;
    setup.task = c.task;
    setup.seed = c.seed;
    setup.strategy = c.strategy;
    setup.cards = c.cards;
    const std::filesystem::path dir = root_ / (run + "-" + std::to_string(&c - kGames));
    std::filesystem::create_directories(dir);
    setup.dataDir = dir.string();
    return playbot::PlayGame(setup);
  }

  std::filesystem::path root_;
};

// Blocks of every recycled size put back on this thread's free lists in a
// shuffled order, as a long game before might leave them: what the next game
// allocates (the physics library's broadphase nodes and contact arrays,
// routine frames) then sits at other addresses, in another order.
void ShuffleFreeLists(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  for (auto lane : {engine::RecycledBlocks::Lane::General, engine::RecycledBlocks::Lane::Physics}) {
    for (std::size_t size = 32; size <= engine::RecycledBlocks::kLargestRecycled; size *= 2) {
      std::vector<void*> blocks(size <= 1024 ? 400 : 8);
      for (void*& b : blocks) b = engine::RecycledBlocks::Allocate(size, 16, lane);
      std::shuffle(blocks.begin(), blocks.end(), rng);
      for (void* b : blocks) engine::RecycledBlocks::Free(b);
    }
  }
}

// Where two games first part: the first line sent differently, or a little
// of both final dumps around their first difference. Empty when alike.
std::string Parting(const playbot::BotResult& a, const playbot::BotResult& b) {
  const std::size_t lines = std::min(a.script.size(), b.script.size());
  for (std::size_t i = 0; i < lines; ++i)
    if (a.script[i] != b.script[i])
      return "line " + std::to_string(i + 1) + ": \"" + a.script[i] + "\" against \"" + b.script[i] + "\"";
  if (a.script.size() != b.script.size())
    return std::to_string(a.script.size()) + " lines sent against " + std::to_string(b.script.size());
  const auto [pa, pb] = std::mismatch(a.lastDump.begin(), a.lastDump.end(), b.lastDump.begin(), b.lastDump.end());
  if (pa == a.lastDump.end() && pb == b.lastDump.end()) return "";
  const std::size_t at = static_cast<std::size_t>(pa - a.lastDump.begin());
  const std::size_t from = at < 60 ? 0 : at - 60;
  return "last dumps part at character " + std::to_string(at) + ":\n  " + a.lastDump.substr(from, 120) + "\n  " +
         b.lastDump.substr(from, 120);
}

TEST_F(BotGames, EndAlikeOnOneThreadSideBySideAndAfterOtherGames) {
  constexpr std::size_t n = std::size(kGames);
  // Each game alone on a thread of its own, all at once.
  std::vector<playbot::BotResult> apart(n);
  {
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < n; ++i) threads.emplace_back([&, i] { apart[i] = Play(kGames[i], "apart"); });
    for (std::thread& t : threads) t.join();
  }
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_NE(apart[i].outcome, playbot::Outcome::Stuck) << kGames[i].name;
    ASSERT_GT(apart[i].shots, 3) << kGames[i].name << ": too short to show anything";
  }
  // All on one thread, last first, so each follows the others; then the
  // first again after the free lists were shuffled.
  std::vector<playbot::BotResult> inTurn(n);
  std::thread([&] {
    for (std::size_t i = n; i-- > 0;) inTurn[i] = Play(kGames[i], "in-turn");
  }).join();
  ShuffleFreeLists(7);
  const playbot::BotResult shuffled = Play(kGames[0], "shuffled");

  for (std::size_t i = 0; i < n; ++i)
    EXPECT_EQ(Parting(inTurn[i], apart[i]), "") << kGames[i].name << ": played after the others on one thread";
  EXPECT_EQ(Parting(shuffled, apart[0]), "") << kGames[0].name << ": played after its memory was shuffled";
}

}  // namespace
