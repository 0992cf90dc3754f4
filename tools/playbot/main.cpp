// playbot: plays every task of the tasks data many times, headless, several
// games side by side (each its own runtime and seed), and prints how hard
// each task is; optionally plots the win rates and keeps each game's script.
//   playbot [--games N] [--threads T] [--tasks A-B,C] [--plot FILE] [--scripts DIR] [--games-out FILE]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

#include <fmt/format.h>

#include "Data/GameAssets.h"
#include "bot_game.h"
#include "difficulty_report.h"
#include "task_list.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/font.h"

namespace {

// One game to play and what came of it. The setup is filled in before the threads start; the
// worker that claims the job adds dataDir and the result.
struct Job {
  playbot::BotSetup setup;
  playbot::BotResult result;
};

// The strategy as --strategy names it, so a printed line can be pasted back.
const char* CliName(playbot::Strategy s) { return s == playbot::Strategy::NearestEqual ? "nearest" : "random"; }

}  // namespace

// Works in phases: parse the options, load the assets, list every job, play them on the pool, then
// report from this thread alone. Returns 1 when the games file or the plot cannot be written, 2
// for a bad --tasks and 3 for a bad asset; the CLI11 macro returns its own code for bad options or
// --help.
int main(int argc, char** argv) {
  CLI::App cli{"Plays every task many times and reports how hard each one is."};
  // 0 stands for "not given", which the option's own range from 1 up cannot produce; the default
  // then depends on the task.
  int games = 0;
  int threads = 4;
  std::string tasks;
  std::string plot;
  std::string scripts;
  std::string gamesOut;
  std::string assets = BRENVO_DEFAULT_ASSET_DIR;
  bool noCardsOnly = false;
  std::string strategy;
  std::uint64_t seedBase = 1;
  cli.add_option("--games", games, "Games per task and series (default: 50 on tasks 1-10, 20 on later ones)")->check(CLI::Range(1, 100000));
  cli.add_option("--threads", threads, "Games played side by side")->check(CLI::Range(1, 64));
  cli.add_option("--tasks", tasks, "Tasks to play: A, A-B or a comma list of them (default: all)");
  cli.add_option("--plot", plot, "Write the win rates as a PNG plot here");
  cli.add_option("--scripts", scripts, "Keep each game's script lines and its last dump in this folder");
  cli.add_option("--games-out", gamesOut, "Write one line per game (task, seed, series, outcome, shots, moves left) here");
  cli.add_option("--assets", assets, "Folder holding data/");
  cli.add_option("--seed", seedBase, "First seed; game g of task t plays seed + 1000 t + g");
  cli.add_flag("--no-cards", noCardsOnly, "Only the games without cards");
  cli.add_option("--strategy", strategy, "Only one strategy: nearest or random")->check(CLI::IsMember({"nearest", "random"}));
  CLI11_PARSE(cli, argc, argv);

  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  try {
    Brenvo::Data::GameAssets::Load(assets);
  } catch (const engine::AssetError& e) {
    std::cerr << "playbot: bad asset: " << e.what() << '\n';
    return 3;
  }
  const int taskCount = static_cast<int>(Brenvo::Data::GameAssets::Get().tasks.size());
  // Checked only now because the upper limit is the number of tasks in the loaded data.
  const std::optional<std::vector<int>> chosenTasks = playbot::ParseTaskList(tasks, taskCount);
  if (!chosenTasks) {
    std::cerr << "playbot: --tasks takes A, A-B or a comma list of them, tasks from 1 to " << taskCount << '\n';
    return 2;
  }
  // Loaded once here: the games' labels share them, read only.
  engine::DefaultFont();
  engine::RegularFont();

  std::vector<Job> jobs;
  for (const int task : *chosenTasks) {
    const int n = games > 0 ? games : task <= 10 ? 50 : 20;
    for (bool cards : {false, true}) {
      if (cards && noCardsOnly) continue;
      for (playbot::Strategy s : {playbot::Strategy::NearestEqual, playbot::Strategy::RandomLane}) {
        // Skips s when the name asked for and s disagree about being the nearest strategy. An
        // empty name keeps both.
        if (!strategy.empty() && (strategy == "nearest") != (s == playbot::Strategy::NearestEqual)) continue;
        for (int g = 0; g < n; ++g) {
          Job job;
          job.setup.task = task;
          // Strategy and cards play no part in the seed, so all series of a task meet the same
          // seeds and can be compared. With --seed 1, game 5 of task 3 gets 1 + 3000 + 5 = 3006.
          job.setup.seed = seedBase + 1000 * static_cast<std::uint64_t>(task) + static_cast<std::uint64_t>(g);
          job.setup.strategy = s;
          job.setup.cards = cards;
          jobs.push_back(std::move(job));
        }
      }
    }
  }

  // The process id in the name keeps runs going on at the same time out of each other's folders.
  const std::filesystem::path work = std::filesystem::temp_directory_path() / fmt::format("playbot-{}", getpid());
  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  auto worker = [&](int id) {
    // fetch_add hands each index to exactly one worker, and a worker ends once its index is past
    // the list. Each writes only to its own element and the vector no longer grows, so the jobs
    // need no lock.
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      Job& job = jobs[i];
      const std::filesystem::path dir = work / fmt::format("{}-{}", id, i);
      std::filesystem::create_directories(dir);
      job.setup.dataDir = dir.string();
      job.result = playbot::PlayGame(job.setup);
      std::error_code ec;
      // The error_code form reports a failed delete without throwing. An exception leaving a
      // thread function would end the whole program.
      std::filesystem::remove_all(dir, ec);
      // fetch_add returns the count before the addition, so adding 1 gives each finished game its
      // own n and every 200th is reported once.
      const std::size_t n = done.fetch_add(1) + 1;
      if (n % 200 == 0) std::fprintf(stderr, "playbot: %zu of %zu games\n", n, jobs.size());
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker, t);
  // Results may be read only after this: joining makes what the workers wrote visible here. The
  // workers also use locals of main by reference, which must outlive them.
  for (std::thread& t : pool) t.join();
  std::error_code ec;
  std::filesystem::remove_all(work, ec);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  playbot::DifficultyReport report;
  // Goes through the jobs in the order they were listed, not the order they finished, so thread
  // timing does not change the order of the figures.
  for (const Job& job : jobs) report.Add(job.setup, job.result);
  for (const auto& [series, figures] : report.series()) std::cout << report.Table(series) << '\n';
  // Every accident, so that it can be played again (--tasks T --seed S-1000T --scripts DIR).
  for (const Job& job : jobs)
    if (playbot::IsPhysicsAccident(job.result.outcome))
      std::cout << fmt::format("accident: task {} seed {} {}{}: fell off the {} at {:.2f}, {:.2f}, {:.2f}\n", job.setup.task,
                               job.setup.seed, playbot::StrategyName(job.setup.strategy), job.setup.cards ? ", cards" : "",
                               playbot::OutcomeName(job.result.outcome), job.result.fallAt.x, job.result.fallAt.y,
                               job.result.fallAt.z);
  const auto [accidents, total] = report.Accidents();
  std::cout << fmt::format("{} games in {:.0f} s on {} threads; physics accidents (near end, floor): {}\n", total,
                           seconds, threads, accidents);

  if (!gamesOut.empty()) {
    std::ofstream out(gamesOut);
    out << "task,seed,strategy,cards,outcome,shots,movesLeft\n";
    for (const Job& job : jobs)
      out << fmt::format("{},{},{},{},{},{},{}\n", job.setup.task, job.setup.seed,
                         CliName(job.setup.strategy),
                         job.setup.cards ? 1 : 0, playbot::OutcomeName(job.result.outcome), job.result.shots,
                         job.result.movesLeft);
    // A stream's fail state sticks, so a file that could not be opened shows up here without a
    // test after each line.
    if (!out) {
      std::cerr << "playbot: cannot write " << gamesOut << '\n';
      return 1;
    }
  }
  if (!scripts.empty()) {
    std::filesystem::create_directories(scripts);
    for (const Job& job : jobs) {
      // Strategy and cards must be in the name because the series share seeds:
      // task3-seed3006-nearest and task3-seed3006-nearest-cards are different games.
      const std::string name = fmt::format("{}/task{}-seed{}-{}{}", scripts, job.setup.task, job.setup.seed,
                                           CliName(job.setup.strategy),
                                           job.setup.cards ? "-cards" : "");
      std::ofstream lines(name + ".txt");
      for (const std::string& line : job.result.script) lines << line << '\n';
      std::ofstream(name + ".dump") << job.result.lastDump << '\n';
      // The start files, so the game can be played again from the same save.
      playbot::BotSetup again = job.setup;
      // Works on a copy with a new folder, as the one the game was played in has been deleted by
      // its worker.
      again.dataDir = name + ".start";
      std::filesystem::create_directories(again.dataDir);
      playbot::WriteStartFiles(again);
    }
  }
  // Drawn only when a path was given. It comes last, so the tables, games file and scripts are
  // already out if it fails.
  if (!plot.empty() && !report.WritePlot(plot)) {
    std::cerr << "playbot: cannot write " << plot << '\n';
    return 1;
  }
  return 0;
}
