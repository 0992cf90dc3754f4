// What the UI costs a game frame that draws (a window's run, here headless
// with drawing on and no texture store), on a resting board of 60 cubes:
// frames that keep the draw list while nothing it shows changed, turn about
// with frames that build it again after the frame, as every frame did when
// the list was rebuilt each time. Also the layout work and the list builds
// per frame of the kept rounds (both 0 at rest).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "Data/GameAssets.h"
#include "bench/alloc_counter.h"
#include "bench/game_board.h"
#include "engine/ui/ui_system.h"
#include "game_host.h"

namespace {

double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_DrawnFrameAtRest(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = bench::StartGame((std::filesystem::temp_directory_path() / "brenvo-ui-bench").string());
  bench::FillBoard(*host, 60);
  engine::ui::UiSystem& ui = host->ui();
  ui.SetDrawingEnabled(true);
  for (int i = 0; i < 60; ++i) host->Frame(brenvo_app::GameHost::kFixedFrame);

  using Clock = std::chrono::steady_clock;
  std::vector<double> kept, rebuilt;
  kept.reserve(1 << 16);
  rebuilt.reserve(1 << 16);
  std::uint64_t frames = 0, laidOut = 0, builds = 0, allocations = 0;
  bool keptFirst = true;
  auto keptRound = [&] {
    const std::uint64_t l0 = ui.layoutCount(), b0 = ui.drawListBuilds(), a0 = AllocationCount();
    const auto t0 = Clock::now();
    for (int f = 0; f < 6; ++f) host->Frame(brenvo_app::GameHost::kFixedFrame);
    const auto t1 = Clock::now();
    allocations += AllocationCount() - a0;
    laidOut += ui.layoutCount() - l0;
    builds += ui.drawListBuilds() - b0;
    frames += 6;
    kept.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  };
  auto rebuiltRound = [&] {
    const auto t0 = Clock::now();
    for (int f = 0; f < 6; ++f) {
      host->Frame(brenvo_app::GameHost::kFixedFrame);
      ui.BuildDrawList(/*evenIfUnchanged=*/true);
    }
    const auto t1 = Clock::now();
    rebuilt.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  };
  for (auto _ : state) {
    if (keptFirst) {
      keptRound();
      rebuiltRound();
    } else {
      rebuiltRound();
      keptRound();
    }
    keptFirst = !keptFirst;
  }
  const double keptUs = Median(kept) / 6, rebuiltUs = Median(rebuilt) / 6;
  const auto perFrame = [&](std::uint64_t n) { return static_cast<double>(n) / static_cast<double>(frames); };
  state.counters["frame_us"] = keptUs;
  state.counters["frame_rebuilding_us"] = rebuiltUs;
  state.counters["draw_list_us"] = rebuiltUs - keptUs;
  state.counters["ui_vertices"] = static_cast<double>(ui.drawList().vertices().size());
  state.counters["laid_out_per_frame"] = perFrame(laidOut);
  state.counters["builds_per_frame"] = perFrame(builds);
  state.counters["allocs_per_frame"] = perFrame(allocations);
}
BENCHMARK(BM_DrawnFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
