// Exec to the first presented frame, and to the first frame of the hub, next
// to bench/first_frame_reference (a bare SDL2 + OpenGL 3.3 program that clears
// and presents). Both are whole processes started here, turn about, on the
// same display (the real one, or SDL's offscreen driver without one), each
// reporting its frames' moments through BRENVO_FRAME_MARKS_FD on the clock
// read just before the spawn. The game runs as a player starts it (no script,
// the hub) and is asked to quit (SIGTERM, which closes its window) once its
// hub frame is up. Four cache states:
//   warm:       the game's cache and the driver's shader cache filled by an earlier run
//   cold:       both empty for every run (and the driver's for the reference too)
//   ours_cold:  the driver's shader cache warm, the game's cache empty every run
//   driver_off: the driver's shader cache switched off, the game's cache warm
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Marks {
  double first = -1, scene = -1;  // ms after the spawn; -1 when not seen
};

// Runs `argv` with `env` over ours, reading its marks; `untilScene` asks it
// to quit once the scene mark is in. False when it failed or went silent.
bool Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, bool untilScene,
           Marks& marks) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos && env.count(entry.substr(0, eq))) continue;
    envText.push_back(entry);
  }
  for (const auto& [k, v] : env)
    if (!v.empty()) envText.push_back(k + "=" + v);
  envText.push_back("BRENVO_FRAME_MARKS_FD=" + std::to_string(pipeFds[1]));
  std::vector<char*> envp, args;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvCopy = argv;
  for (auto& a : argvCopy) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long t0 = NowNs();
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return false;
  }
  std::string text;
  bool done = false;
  while (!done) {
    pollfd p{pipeFds[0], POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) break;  // silent for a minute: stuck
    char buf[256];
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;  // it closed its end: exited
    text.append(buf, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = text.find('\n')) != std::string::npos; text.erase(0, nl + 1)) {
      const std::string line = text.substr(0, nl);
      const auto sp = line.find(' ');
      if (sp == std::string::npos) continue;
      const double ms = static_cast<double>(std::atoll(line.c_str() + sp + 1) - t0) / 1e6;
      if (line.compare(0, sp, "first") == 0) marks.first = ms;
      if (line.compare(0, sp, "scene") == 0) marks.scene = ms;
    }
    if (untilScene && marks.scene >= 0) done = true;
  }
  close(pipeFds[0]);
  if (untilScene) kill(pid, marks.scene >= 0 ? SIGTERM : SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return marks.first >= 0 && (untilScene ? marks.scene >= 0 : exited);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

enum class Caches { Warm, Cold, OursCold, DriverOff };

void ExecToFirstFrame(benchmark::State& state, Caches caches) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = fs::temp_directory_path() / ("brenvo-startup-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path data = dir / "data", ours = dir / "cache", driver = dir / "driver-cache";
  fs::create_directories(data);
  // A returning player: terms accepted, past the tutorials, on level 3.
  std::ofstream(data / "prefs.json") << R"({"TermsAndPrivacyAccepted": 1})";
  std::ofstream(data / "GameData.json") << R"({"groundedCubeData": [], "playerData": {"currentLevel": 3,
      "currentRound": 0, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
      "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})";
  // BRENVO_STARTUP_GAME names another build of the game to time (an older one, to compare).
  const char* other = std::getenv("BRENVO_STARTUP_GAME");
  const std::vector<std::string> game = {other && *other ? other : BRENVO_EXECUTABLE, "--size", "540x960",
                                         "--data-dir", data.string()};
  const std::vector<std::string> reference = {FIRST_FRAME_REFERENCE};
  std::map<std::string, std::string> env = {{"XDG_CACHE_HOME", ours.string()},
                                            {"MESA_SHADER_CACHE_DIR", driver.string()},
                                            {"MESA_SHADER_CACHE_DISABLE", ""}};
  if (caches == Caches::DriverOff) env["MESA_SHADER_CACHE_DISABLE"] = "true";
  auto empty = [&](bool oursToo, bool driverToo) {
    if (oursToo) fs::remove_all(ours);
    if (driverToo) fs::remove_all(driver);
  };
  // Fill what starts warm.
  Marks primed;
  bool failed = !Spawn(game, env, true, primed);
  std::vector<double> firsts, scenes, references;
  for (auto _ : state) {
    Marks r, g;
    if (caches == Caches::Cold) empty(true, true);
    failed |= !Spawn(reference, env, false, r);
    if (caches == Caches::Cold) empty(true, true);
    if (caches == Caches::OursCold) empty(true, false);
    failed |= !Spawn(game, env, true, g);
    references.push_back(r.first);
    firsts.push_back(g.first);
    scenes.push_back(g.scene);
  }
  fs::remove_all(dir);
  if (failed) {
    state.SkipWithError("a program failed to show its frames in a window");
    return;
  }
  const double f = Median(firsts), s = Median(scenes), r = Median(references);
  state.counters["first_ms"] = f;
  state.counters["scene_ms"] = s;
  state.counters["reference_ms"] = r;
  state.counters["ratio"] = r > 0 ? f / r : 0;
  state.counters["scene_ratio"] = r > 0 ? s / r : 0;
}

const int kRegistered = [] {
  const std::pair<const char*, Caches> runs[] = {{"BM_ExecToFirstFrame/warm", Caches::Warm},
                                                 {"BM_ExecToFirstFrame/cold", Caches::Cold},
                                                 {"BM_ExecToFirstFrame/ours_cold", Caches::OursCold},
                                                 {"BM_ExecToFirstFrame/driver_off", Caches::DriverOff}};
  for (const auto& [name, caches] : runs)
    benchmark::RegisterBenchmark(name, [caches = caches](benchmark::State& s) { ExecToFirstFrame(s, caches); })
        ->Iterations(11)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
