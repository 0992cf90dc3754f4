// Cost of an idle frame of the core loop with many updating components.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"

namespace {
// Asks for both kinds of update, so each object costs the loop a call per frame and one per fixed
// step; turning the transform gives the frame call some real work.
class Spinner : public engine::Component {
 public:
  Spinner() { WantsUpdates(engine::kUpdate | engine::kFixedUpdate); }
  void Update() override { transform().Rotate({0, 1, 0}); }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

void BM_CoreFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) runtime.CreateObject("spinner")->AddComponent<Spinner>();
  // Ten frames run before the count starts, so allocations made only in the first frames stay out
  // of the figure.
  for (int i = 0; i < 10; ++i) runtime.Tick(1.0f / 60);
  const std::uint64_t before = AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    runtime.Tick(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_CoreFrame)->Arg(20)->Arg(200);
}  // namespace

BENCHMARK_MAIN();
