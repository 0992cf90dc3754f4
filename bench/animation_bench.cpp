// Cost and heap allocations of steady frames of animators: `range` island
// characters running at a changing speed while swinging the axe, each swing
// raising its event into a handler.
#include <benchmark/benchmark.h>

#include <vector>

#include "Scenes/IslandCharacter.h"
#include "bench/alloc_counter.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace {

using Brenvo::Scenes::IslandCharacter;

// The first 60 frames run outside the count, so what is allocated once on starting up stays out of
// allocs_per_frame. The swing hits are counted from the first frame on, which is why their divisor
// adds those 60 back.
void BM_AnimatedCharacters(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<engine::Animator*> animators;
  int hits = 0;
  for (int i = 0; i < state.range(0); ++i) {
    IslandCharacter c = Brenvo::Scenes::BuildIslandCharacter(runtime, nullptr);
    c.animator->SetEventHandler([&hits](const engine::AnimationEvent&) { ++hits; });
    c.animator->Play("AxeMovement", IslandCharacter::kAxeLayer, 0);
    c.animator->SetLayerWeight(IslandCharacter::kAxeLayer, 0.6f);
    animators.push_back(c.animator);
  }
  // The id is asked of one animator and used for all of them, which holds because the same builder
  // makes every character. front() needs at least one, so the argument must not be 0.
  const int speedId = animators.front()->ParameterId("MovementSpeed");
  int frame = 0;
  auto step = [&] {
    // Speed climbs from 0 in steps of 1/90 and drops back: frame 45 gives 0.5, frame 89 about
    // 0.99, frame 90 gives 0.
    const float speed = static_cast<float>(frame % 90) / 90.0f;
    for (engine::Animator* a : animators) a->SetFloat(speedId, speed);
    runtime.Tick(1.0f / 60);
    ++frame;
  };
  for (int i = 0; i < 60; ++i) step();
  const std::uint64_t before = AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(frames + 60);
}
BENCHMARK(BM_AnimatedCharacters)->Arg(1)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
