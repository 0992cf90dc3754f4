#include "bot_game.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "Scenes/GameTemplates.h"
#include "engine/core/json.h"
#include "engine/core/wall_clock.h"
#include "game_host.h"
#include "script_driver.h"
#include "state_dump.h"
#include "engine/ui/ui_system.h"

namespace playbot {
namespace {

using Brenvo::Scenes::GameTemplates;

// The shooter's reach and how a drag maps to it: 108 pixels of the 1080-wide
// screen move it one unit.
constexpr float kReach = 2.3f;
constexpr float kPixelsPerUnit = 108.0f;
constexpr float kCentreX = 540.0f;
constexpr float kPressY = 900.0f;
// A quick player: the shot cooldown (0.45 s) and a glance at the board.
constexpr double kBetweenShots = 0.7;
// Where board cubes count as shot past the launch line.
constexpr float kLaunchLine = 3.5f;

// Cards a player reaching task `task` typically holds: about one card a
// level, spread over the four kinds a player keeps (the clear-board card is
// used at once), the calming card capped where the game caps it.
int TypicalCards(int task, int id) {
  const int each = std::max(0, task - 1) / 5;
  return id == 3 ? std::min(each, 3) : id == 1 ? 0 : each;
}

struct Cube {
  int number = 0;
  std::string fruit;
  std::string kind;
  glm::vec3 position{0.0f};
};

Cube ReadCube(const engine::Json& j) {
  Cube c;
  c.number = j.value("number", 0);
  c.fruit = j.value("fruit", std::string());
  c.kind = j.value("kind", std::string());
  const auto& p = j["position"];
  c.position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  return c;
}

class Game {
 public:
  explicit Game(const BotSetup& setup) : setup_(setup), host_(Options(setup)), runner_(host_, hooks_, out_), rng_(setup.seed) {
    hooks_.findTapPoint = [this](const std::string& name, glm::vec2& p) { return host_.ui().FindTapPoint(name, p); };
  }

  BotResult Play() {
    BotResult result;
    if (!Send("wait 1.1") || !Send("tap startButtonEventTrigger") || !Send("wait 0.6")) return Finish(result);
    int idle = 0;
    // A task never needs more shots than it allows; the bound only stops a
    // game that went wrong.
    for (int guard = 0; guard < 2000; ++guard) {
      engine::Json d = Dump();
      if (d.is_null()) break;
      if (Ended(d, result)) return Finish(result);
      if (d.value("cards", engine::Json::object()).value("open", false)) {
        // A card offered in play: take the first one.
        if (!Send("tap cardControllers[0]") || !Send("wait 3.5")) break;
        continue;
      }
      const engine::Json& shooter = d["shooter"];
      if (d.value("state", std::string()) != "InGame" || shooter.is_null()) {
        if (++idle > 100 || !Send("wait 0.1")) break;
        continue;
      }
      idle = 0;
      const float x = std::clamp(Aim(ReadCube(shooter), d["board"]), -kReach, kReach);
      const int px = static_cast<int>(std::lround(kCentreX + x * kPixelsPerUnit));
      if (!Send(fmt::format("press {} {}", static_cast<int>(kCentreX), static_cast<int>(kPressY))) ||
          !Send(fmt::format("move {} {}", px, static_cast<int>(kPressY))) ||
          !Send(fmt::format("release {} {}", px, static_cast<int>(kPressY))))
        break;
      ++result.shots;
      if (!Send(fmt::format("wait {}", kBetweenShots))) break;
    }
    result.outcome = Outcome::Stuck;
    return Finish(result);
  }

 private:
  static brenvo_app::HostOptions Options(const BotSetup& setup) {
    brenvo_app::HostOptions o;
    o.headless = true;
    o.dataDir = setup.dataDir;
    o.seed = setup.seed;
    o.scene = 1;
    o.clockStart = engine::WallClock::ParseIso8601(kClock);
    return o;
  }

  bool Send(const std::string& line) {
    std::optional<brenvo_app::ScriptCommand> command;
    brenvo_app::ScriptError error;
    script_.push_back(line);
    const int lineNo = static_cast<int>(script_.size());
    if (!brenvo_app::ParseScriptLine(line, lineNo, command, error)) return false;
    return !command || runner_.Run(*command, error);
  }

  engine::Json Dump() {
    out_.str(std::string());
    if (!Send("dump")) return nullptr;
    lastDump_ = out_.str();
    while (!lastDump_.empty() && lastDump_.back() == '\n') lastDump_.pop_back();
    return engine::Json::parse(lastDump_, nullptr, false);
  }

  // Whether the game is over; fills the outcome when it is.
  bool Ended(const engine::Json& d, BotResult& result) {
    result.movesLeft = d.value("moves", 0);
    if (d.value("falls", 0) > 0) {
      const auto& f = d["lastFall"];
      const auto& p = f["position"];
      result.fallAt = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
      result.outcome = f.value("afterPush", false)                              ? Outcome::FellAfterPush
                       : std::abs(result.fallAt.x) > GameTemplates::kLaneHalfWidth ? Outcome::FellOffSide
                       : result.fallAt.z < GameTemplates::kBoardNearZ             ? Outcome::FellNearEnd
                       : result.fallAt.z > GameTemplates::kBoardFarZ              ? Outcome::FellFarEnd
                                                                                   : Outcome::FellThroughFloor;
      return true;
    }
    // A task done shows the level's end; its state moves on only later.
    bool delivered = false;
    if (const auto& task = d["task"]; task.is_object() && !task["entries"].empty()) {
      delivered = true;
      for (const auto& e : task["entries"]) delivered = delivered && e.value("delivered", false);
    }
    const bool ending = d.value("screens", engine::Json::object()).value("LevelEnding", false);
    if (delivered || ending || d.value("state", std::string()) == "Win") {
      result.outcome = Outcome::Won;
      return true;
    }
    const bool panel = d.value("screens", engine::Json::object()).value("levelFailed", false);
    if (panel || result.movesLeft <= 0) {
      // The last shot may still complete the task while the board settles.
      if (!outOfMovesSeen_) {
        outOfMovesSeen_ = true;
        for (int i = 0; i < 6; ++i) {
          if (!Send("wait 0.5")) break;
          engine::Json later = Dump();
          if (later.is_null()) break;
          if (Ended(later, result) && result.outcome != Outcome::OutOfMoves) return true;
        }
      }
      result.outcome = Outcome::OutOfMoves;
      return true;
    }
    return false;
  }

  float Aim(const Cube& loaded, const engine::Json& board) {
    if (setup_.strategy == Strategy::RandomLane) return std::uniform_real_distribution<float>(-kReach, kReach)(rng_);
    std::vector<Cube> cubes;
    for (const auto& j : board) cubes.push_back(ReadCube(j));
    const glm::vec3 from(0, 0, 0);
    const Cube* best = nullptr;
    float bestDistance = 1e9f;
    for (const Cube& c : cubes) {
      if (c.fruit != loaded.fruit || c.position.z <= kLaunchLine) continue;
      if (loaded.kind != "rainbow" && c.number != loaded.number) continue;
      // A rainbow takes its match's number: the bigger match is worth more.
      const float d = glm::distance(from, c.position) - (loaded.kind == "rainbow" ? 0.01f * static_cast<float>(c.number) : 0.0f);
      if (d < bestDistance) bestDistance = d, best = &c;
    }
    if (best) return best->position.x;
    // No match: the lane whose nearest cube lies farthest away, so the cube
    // lands in the open and does not bounce back.
    float bestLane = 0, bestRoom = -1;
    for (float lane = -kReach; lane <= kReach + 1e-3f; lane += kReach / 2) {
      float room = 1e9f;
      for (const Cube& c : cubes)
        if (std::abs(c.position.x - lane) < 1.2f && c.position.z > 0) room = std::min(room, c.position.z);
      if (room > bestRoom + 1e-3f) bestRoom = room, bestLane = lane;
    }
    return bestLane;
  }

  BotResult& Finish(BotResult& result) {
    result.script = std::move(script_);
    result.lastDump = std::move(lastDump_);
    return result;
  }

  BotSetup setup_;
  brenvo_app::ScriptHooks hooks_;
  std::ostringstream out_;
  brenvo_app::GameHost host_;
  brenvo_app::ScriptRunner runner_;
  std::mt19937_64 rng_;
  std::vector<std::string> script_;
  std::string lastDump_;
  bool outOfMovesSeen_ = false;
};

}  // namespace

std::string_view StrategyName(Strategy s) { return s == Strategy::NearestEqual ? "nearest equal cube" : "random lane"; }

std::string_view OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Won: return "won";
    case Outcome::OutOfMoves: return "out of moves";
    case Outcome::FellNearEnd: return "near end";
    case Outcome::FellThroughFloor: return "floor";
    case Outcome::FellOffSide: return "side";
    case Outcome::FellFarEnd: return "far end";
    case Outcome::FellAfterPush: return "after push";
    case Outcome::Stuck: return "stuck";
  }
  return "?";
}

void WriteStartFiles(const BotSetup& setup) {
  std::ofstream(setup.dataDir + "/prefs.json") << "{\"TermsAndPrivacyAccepted\": 1}\n";
  engine::Json boosts = engine::Json::object();
  for (int id : {1, 2, 3, 4, 6}) boosts[std::to_string(id)] = setup.cards ? TypicalCards(setup.task, id) : 0;
  engine::Json save = {{"groundedCubeData", engine::Json::array()},
                       {"playerData",
                        {{"currentLevel", setup.task},
                         {"currentRound", 4},
                         {"collectedBoostsIds", boosts},
                         {"playedMainTutorial", true},
                         {"playedHandPushTutorial", true},
                         {"tookCurrentBoost", true}}}};
  std::ofstream(setup.dataDir + "/GameData.json") << save.dump() << '\n';
}

BotResult PlayGame(const BotSetup& setup) {
  WriteStartFiles(setup);
  Game game(setup);
  return game.Play();
}

}  // namespace playbot
