#pragma once
// What the bot's games say about each task: win rate, the shots a win took,
// the moves left over, and how the other games were lost; as a text table and
// as a plot of win rate per task for every strategy played.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bot_game.h"

namespace playbot {

struct TaskFigures {
  int games = 0;
  int wins = 0;
  std::vector<int> winShots;      // shots fired in each won game
  std::vector<int> winMovesLeft;  // moves left at each win
  std::array<int, kOutcomeCount> outcomes{};
  double WinRate() const { return games ? 100.0 * wins / games : 0.0; }
};

class DifficultyReport {
 public:
  // One series per strategy and card setting.
  using Series = std::pair<Strategy, bool>;

  void Add(const BotSetup& setup, const BotResult& result);
  // The per-task table of one series.
  std::string Table(const Series& series) const;
  // Physics accidents (near end, floor) over all games, and the games.
  std::pair<int, int> Accidents() const;
  // Win rate per task, one line per series; false when the file cannot be written.
  bool WritePlot(const std::string& path) const;

  const std::map<Series, std::map<int, TaskFigures>>& series() const { return series_; }

 private:
  std::map<Series, std::map<int, TaskFigures>> series_;
};

}  // namespace playbot
