// Reads the JSON results the benchmarks wrote (one file per program, named
// after it) and prints the one table `./dev bench` ends with: each figure as
// a ratio to a reference measured in the same run, next to its goal.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// A file that is missing or does not parse gives a null value instead of an error. Counter finds
// no "benchmarks" in it, so that program's rows say "not measured" and the rest of the table still
// prints.
nlohmann::json Load(const std::filesystem::path& dir, const std::string& program) {
  std::ifstream in(dir / (program + ".json"));
  if (!in) return {};
  nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  return j.is_discarded() ? nlohmann::json{} : j;
}

// A counter of the run whose name is `name` (the first aggregate if repeated).
std::optional<double> Counter(const nlohmann::json& results, const std::string& name, const std::string& counter) {
  if (!results.contains("benchmarks")) return std::nullopt;
  for (const auto& b : results["benchmarks"]) {
    // With repetitions the library adds a suffix such as _mean to "name" but not to "run_name", so
    // the latter is compared first and "name" is the fallback.
    if (b.value("run_name", b.value("name", "")) != name) continue;
    // A matching entry without a numeric counter does not end the search; a later entry of the
    // same run may have it.
    if (b.contains(counter) && b[counter].is_number()) return b[counter].get<double>();
  }
  return std::nullopt;
}

// The format must take exactly one double; 1.096 prints as 1.10 by default. The goal is only
// printed beside the value, never compared with it.
void Row(const char* what, std::optional<double> value, const char* goal, const char* format = "%.2f") {
  char text[32] = "not measured";
  if (value) std::snprintf(text, sizeof text, format, *value);
  std::printf("| %-58s | %12s | %-10s |\n", what, text, goal);
}

}  // namespace

// Returns 2 for a wrong argument count and otherwise 0, even if goals are missed or figures are
// absent, so the exit code says nothing about the results.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_summary RESULTS_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const nlohmann::json frame = Load(dir, "frame_bench");
  const nlohmann::json render = Load(dir, "render_bench");
  const nlohmann::json start = Load(dir, "startup_bench");
  const nlohmann::json animation = Load(dir, "animation_bench");
  const nlohmann::json replay = Load(dir, "replay_bench");

  std::printf("| %-58s | %12s | %-10s |\n", "figure", "measured", "goal");
  // The dashes are each column's width plus the two spaces around it: 58 + 2, 12 + 2 and 10 + 2.
  // Change them together with the widths in Row.
  std::printf("|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(14, '-').c_str(),
              std::string(12, '-').c_str());
  for (const char* n : {"20", "60", "120", "200"}) {
    const std::string name = std::string("BM_GameFrame/") + n;
    const std::string what = std::string("game frame / same bodies' bare physics, ") + n + " cubes";
    Row(what.c_str(), Counter(frame, name, "ratio"), "<= 1.10");
  }
  // The same, with every body of both worlds awake (the board shaken each round).
  for (const char* n : {"20", "60", "120", "200"}) {
    // The library appends the fixed iteration count to a run's name, so this text must match the
    // Iterations(1500) in the benchmark. A change on one side only turns the rows into "not
    // measured".
    const std::string name = std::string("BM_GameFrameShaken/") + n + "/iterations:1500";
    const std::string what = std::string("  the same, board in motion, ") + n + " cubes";
    Row(what.c_str(), Counter(frame, name, "ratio"), "<= 1.10");
  }
  Row("allocations per frame, idle board (60 cubes)", Counter(frame, "BM_GameFrame/60", "allocs_per_frame"), "0",
      "%.3f");
  const std::string play = "BM_ShotAndSaveFrames/iterations:7200";
  Row("allocations per frame, continuous play", Counter(frame, play, "allocs_per_frame"), "<= 0.01", "%.3f");
  Row("worst frame / median frame, cube pool running out", Counter(frame, "BM_PoolGrowthFrames/iterations:1200",
                                                                  "worst_over_median"), "<= 2");
  Row("allocations in the worst frame, cube pool running out",
      Counter(frame, "BM_PoolGrowthFrames/iterations:1200", "worst_frame_allocs"), "", "%.0f");
  Row("worst frame / median frame, continuous play", Counter(frame, play, "worst_over_median"), "<= 2");
  Row("99th percentile frame / median frame, continuous play", Counter(frame, play, "p99_over_median"), "<= 2");
  Row("worst frame / median of the 61 frames around it", Counter(frame, play, "worst_over_local"), "<= 2");
  Row("frames of play that waited (a lock, the disk)", Counter(frame, play, "waiting_frames"), "0", "%.0f");
  const auto hubs = Counter(frame, play, "left_out_hub_builds");
  const auto games = Counter(frame, play, "left_out_game_scene_builds");
  const auto starts = Counter(frame, play, "left_out_scene_starts");
  // Summed only when all three counters are there, since a partial sum would look like a real,
  // smaller figure. 3 hub builds, 3 game scene builds and 6 starts print as 12.
  Row("frames left out: scene builds and their first frames",
      hubs && games && starts ? std::optional<double>(*hubs + *games + *starts) : std::nullopt, "", "%.0f");
  Row("allocations per frame, 50 animated island characters",
      Counter(animation, "BM_AnimatedCharacters/50", "allocs_per_frame"), "0", "%.3f");
  Row("render frame / one-draw reference scene", Counter(render, "BM_GameRenderFrame/iterations:200", "ratio"), "<= 1.5");
  // Start-up against a bare SDL2 + GL program's first frame, by the caches' state.
  for (const char* caches : {"warm", "cold", "ours_cold", "driver_off"}) {
    const std::string name = std::string("BM_ExecToFirstFrame/") + caches + "/iterations:11";
    const std::string first = std::string("exec to first frame / bare SDL2 + GL, caches ") + caches;
    const std::string scene = std::string("exec to first hub frame / bare SDL2 + GL, caches ") + caches;
    Row(first.c_str(), Counter(start, name, "ratio"), "<= 1.3");
    // An empty goal marks a figure shown for information.
    Row(scene.c_str(), Counter(start, name, "scene_ratio"), "");
  }
  // The recorder may allocate only where a level ends (putting its replay together).
  const std::string recordedRun = "BM_RecordedShotFrames/1/iterations:60";
  const auto recorded = Counter(replay, recordedRun, "allocating_frames");
  const auto unrecorded = Counter(replay, "BM_RecordedShotFrames/0/iterations:60", "allocating_frames");
  const auto written = Counter(replay, recordedRun, "replays_written");
  // The unrecorded run is subtracted so that only the recorder's own frames remain, then shared
  // out over the replays written. 5 frames against 3 with 2 replays gives 1.00; max keeps the
  // divisor at 1 or more when no replay was written.
  Row("frames allocating only when recorded, per level ended",
      recorded && unrecorded && written ? std::optional<double>((*recorded - *unrecorded) / std::max(*written, 1.0))
                                        : std::nullopt,
      "<= 1");
  Row("replay bytes per windowed frame, shots",
      Counter(replay, "BM_RecordedShotFrames/1/iterations:60", "replay_bytes_per_frame"), "<= 4");
  return 0;
}
