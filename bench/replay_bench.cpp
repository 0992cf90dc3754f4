// Recording a game as it is played: the frames that allocate while the
// recorder keeps every frame's delta and every input, against the same play
// unrecorded (goal: no more, but for the frame that ends a level), and the
// bytes a windowed frame costs in the replay. Frames are judged by the main
// thread's own allocations: the save service's worker writes files meanwhile
// (the board's save, a replay written every few seconds) off the frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Data/GameAssets.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "bench/alloc_counter.h"
#include "bench/game_board.h"
#include "engine/input/input.h"
#include "game_host.h"
#include "replay_file.h"
#include "replay_recorder.h"

namespace {

// Shots at a level with moves to spare, frames of a windowed run's jittery
// lengths (rounded as the windowed runner rounds them), the recorder on.
void BM_RecordedShotFrames(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  const std::string dir = (std::filesystem::temp_directory_path() / "brenvo-replay-bench").string();
  brenvo_app::HostOptions o = bench::PrepareLevelFolder(dir);
  o.recordReplays = state.range(0) != 0;
  auto host = std::make_unique<brenvo_app::GameHost>(o);
  int frameIndex = 0;
  std::uint64_t allocatingFrames = 0;
  bool counting = false;
  auto frame = [&] {
    const std::uint64_t before = ThisThreadAllocationCount();
    // 16.2 to 17.1 ms, as a display's frames come.
    const float dt = brenvo_app::QuantizeFrameTime(1.0f / 60.0f + static_cast<float>((frameIndex * 7) % 10 - 5) * 1e-4f);
    ++frameIndex;
    host->Frame(dt);
    host->BeginInput();
    if (counting && ThisThreadAllocationCount() != before) ++allocatingFrames;
  };
  for (int i = 0; i < 75; ++i) frame();
  Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
  for (int i = 0; i < 120; ++i) frame();
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  std::uint64_t allocations = 0, frames = 0;
  auto recorded = [&] { return host->recorder() ? host->recorder()->bytesRecorded() : 0; };
  const std::size_t bytesBefore = recorded();
  int shot = 0;
  counting = true;
  for (auto _ : state) {
    gm.currentTaskMoveCount = 99;  // never out of moves
    const float x = 540.0f + static_cast<float>((shot++ * 37) % 7 - 3) * 40.0f;
    const std::uint64_t before = AllocationCount();
    host->input().PointerDown({540, 700});
    frame();
    host->input().PointerMove({x, 700});
    frame();
    host->input().PointerUp({x, 700});
    frame();
    for (int i = 0; i < 36; ++i) frame();
    allocations += AllocationCount() - before;
    frames += 39;
  }
  // Frames that allocated at all: the recorder adds only the one that puts a
  // finished level's replay together.
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["replay_bytes_per_frame"] =
      static_cast<double>(recorded() - bytesBefore) / static_cast<double>(frames);
  // Levels finished on the way: each writes its replay (allocating, once).
  state.counters["replays_written"] = host->recorder() ? static_cast<double>(host->recorder()->kept().size()) : 0;
  host.reset();
  std::filesystem::remove_all(dir);
}
// Arg 1 records, arg 0 is the same play unrecorded, for comparison.
BENCHMARK(BM_RecordedShotFrames)->Arg(1)->Arg(0)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
