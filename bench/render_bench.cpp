// CPU side of a frame of effects: particle simulation and the quads that
// labels, trails and particles hand the backend. Steady frames must not
// allocate; "allocs/frame" reports what a frame costs after warm-up.

#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

namespace {

void BM_EffectsFrame(benchmark::State& state) {
  engine::RenderWorld world;
  engine::Runtime rt;
  rt.SetService<engine::RenderWorld>(&world);
  std::vector<engine::TextLabel*> labels;
  for (int i = 0; i < 40 * 6; ++i) {  // forty cubes, six faces each
    auto* l = rt.CreateObject("label")->AddComponent<engine::TextLabel>();
    l->SetText(std::to_string(2 << (i % 11)));
    labels.push_back(l);
  }
  engine::GameObject* mover = rt.CreateObject("cube");
  auto* trail = mover->AddComponent<engine::TrailRenderer>();
  auto* ps = rt.CreateObject("fx")->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings s;
  s.looping = true;
  s.emissionRate = 200;
  s.maxParticles = 400;
  ps->SetSettings(s);
  ps->Play();
  std::vector<engine::WorldVertex> quads;
  quads.reserve(1 << 16);
  const engine::ViewInfo view{{0, 10, -15}};
  float t = 0;
  auto frame = [&] {
    t += 1.0f / 60;
    mover->transform().SetPosition({std::sin(t) * 3, 0.5f, t});
    rt.Tick(1.0f / 60);
    quads.clear();
    for (auto* l : labels) l->AppendQuads(quads);
    trail->AppendQuads(view, quads);
    ps->AppendQuads(view, quads);
    benchmark::DoNotOptimize(quads.data());
  };
  for (int i = 0; i < 120; ++i) frame();  // warm-up: buffers reach their size
  const std::uint64_t before = AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["quads"] = static_cast<double>(quads.size() / 4);
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
