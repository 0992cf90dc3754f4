#pragma once
// One bot game: a player past the tutorials starts a task from its save and
// shoots until the task is won or the run is lost. The bot only reads the
// state dump and sends script lines, as a program on the other end of
// `--script -` would, so every game it plays can be played again through the
// executable from the lines it sent.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace playbot {

enum class Strategy {
  NearestEqual,  // aims at the nearest cube the loaded one merges with
  RandomLane,    // aims anywhere across the lane
};
std::string_view StrategyName(Strategy s);

enum class Outcome {
  Won,
  OutOfMoves,
  FellNearEnd,       // left the board behind the shooter
  FellThroughFloor,  // dropped out inside the lane
  FellOffSide,       // over a rail
  FellFarEnd,        // past the pyramid's hands
  FellAfterPush,     // any edge, while or just after the hands pushed
  Stuck,             // the game stopped answering as a game in play would
};
inline constexpr int kOutcomeCount = 8;
std::string_view OutcomeName(Outcome o);
// Falls a player did nothing to cause.
inline bool IsPhysicsAccident(Outcome o) { return o == Outcome::FellNearEnd || o == Outcome::FellThroughFloor; }

struct BotSetup {
  int task = 1;  // 1-based index into the tasks data
  std::uint64_t seed = 1;
  Strategy strategy = Strategy::NearestEqual;
  // Boost cards the player holds, as a player reaching this task typically
  // has them; none when false.
  bool cards = false;
  std::string dataDir;  // an empty folder of its own (the game writes its save there)
};

struct BotResult {
  Outcome outcome = Outcome::Stuck;
  int shots = 0;
  int movesLeft = 0;
  glm::vec3 fallAt{0.0f};
  std::vector<std::string> script;  // every line sent, in order
  std::string lastDump;             // the answer to the last "dump" line
};

// The files a game needs in `setup.dataDir` to start at the task: the save
// (tutorials played, cards as set up) and the accepted terms.
void WriteStartFiles(const BotSetup& setup);

// The host options every bot game runs with (a replay uses the same).
inline constexpr const char* kClock = "2026-12-29T10:00:00";

BotResult PlayGame(const BotSetup& setup);

}  // namespace playbot
