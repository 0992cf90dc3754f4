// Exec to the first presented frame: the game started in a window (game
// scene, two frames, then quit) next to bench/first_frame_reference, a bare
// SDL2 + OpenGL 3.3 program that clears and presents the same way. Both are
// whole process runs (start, first frames, quit), turn about, same display:
// the real one when there is one, SDL's offscreen driver otherwise.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

double RunMs(const std::string& command) {
  const auto t0 = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const auto t1 = std::chrono::steady_clock::now();
  if (status != 0) return -1.0;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_ExecToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("brenvo-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream(dir / "first-frame.txt") << "frames 2\nquit\n";
    std::ofstream(dir / "GameData.json") << R"({"groundedCubeData": [], "playerData": {"currentLevel": 3,
      "currentRound": 0, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
      "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})";
  }
  const std::string game = std::string("'") + BRENVO_EXECUTABLE + "' --scene 1 --size 540x960 --data-dir '" +
                           dir.string() + "' --script '" + (dir / "first-frame.txt").string() + "' >/dev/null 2>&1";
  const std::string reference = std::string("'") + FIRST_FRAME_REFERENCE + "' >/dev/null 2>&1";
  std::vector<double> games, references;
  bool failed = false;
  for (auto _ : state) {
    const double r = RunMs(reference);
    const double g = RunMs(game);
    if (r < 0 || g < 0) failed = true;
    references.push_back(r);
    games.push_back(g);
  }
  std::filesystem::remove_all(dir);
  if (failed) {
    state.SkipWithError("a program failed to start in a window");
    return;
  }
  const double g = Median(games), r = Median(references);
  state.counters["game_ms"] = g;
  state.counters["reference_ms"] = r;
  state.counters["ratio"] = r > 0 ? g / r : 0;
}
BENCHMARK(BM_ExecToFirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
