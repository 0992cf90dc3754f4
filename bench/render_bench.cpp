// CPU side of a frame of effects: particle simulation and the quads that
// labels, trails and particles hand the backend. Steady frames must not
// allocate; "allocs/frame" reports what a frame costs after warm-up.
//
// And a real GL frame of the game (540 x 960 window, 60 cubes on the board) next
// to a reference scene this bench draws in the same window with one draw
// call: one lit sphere of as many triangles as the game's frame, filling the
// view. Both end with glFinish and the swap, turn about. Needs a display
// (`./dev bench` runs it under Xvfb, with Mesa's software rasteriser, where
// there is none); without one it reports why and measures nothing.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/game_board.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_backend.h"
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


// CPU time of the whole process (the rasteriser's threads too), in µs: on a
// busy machine it moves less than the wall clock.
double ProcessCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// The one-draw scene: a camera looking at a sphere that fills its view.
struct ReferenceScene {
  engine::RenderWorld world;
  engine::Runtime runtime;
  std::unique_ptr<engine::RenderBackend> backend = engine::CreateGlBackend();

  explicit ReferenceScene(int triangles) {
    runtime.SetService<engine::RenderWorld>(&world);
    runtime.SetService<engine::TextureStore>(backend.get());
    engine::GameObject* cam = runtime.CreateObject("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    cam->transform().SetPosition({0, 0, -3});
    engine::GameObject* sun = runtime.CreateObject("Sun");
    sun->AddComponent<engine::Light>();
    sun->transform().SetEulerAngles({50, -30, 0});
    // A UV sphere of s segments and s/2 rings has about s * s triangles.
    const int segments = std::max(8, static_cast<int>(std::sqrt(static_cast<double>(triangles))));
    engine::GameObject* ball = runtime.CreateObject("Sphere");
    auto* r = ball->AddComponent<engine::MeshRenderer>();
    // Every triangle drawn, whatever its size on screen: no coarser levels.
    const auto sphere = engine::CreateSphereMesh(2.6f, segments, segments / 2);
    auto full = std::make_shared<engine::Mesh>();
    full->SetGeometry(sphere->positions(), sphere->normals(), sphere->uvs(), sphere->indices());
    r->SetMesh(full);
    auto material = std::make_shared<engine::Material>();
    material->SetColor({0.9f, 0.6f, 0.3f, 1});
    r->SetSharedMaterial(material);
    runtime.Tick(1.0f / 60.0f);
  }
};

void BM_GameRenderFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under tools/with-display (./dev bench does)");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = bench::StartGame((std::filesystem::temp_directory_path() / "brenvo-render-bench").string(),
                               /*headless=*/false);
  if (!host->windowed()) {
    state.SkipWithError("no GL window could be opened");
    return;
  }
  bench::FillBoard(*host, 60);
  auto* gameBackend = dynamic_cast<engine::RenderBackend*>(host->runtime().Service<engine::TextureStore>());
  if (!gameBackend) {
    state.SkipWithError("the game draws through no GL backend");
    return;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  host->Frame(brenvo_app::GameHost::kFixedFrame);
  glFinish();
  const engine::RenderStats game = gameBackend->stats();
  ReferenceScene reference(game.triangles);

  using Clock = std::chrono::steady_clock;
  std::vector<double> games, references, gameCpu, refCpu;
  auto gameFrame = [&] {
    const auto t0 = Clock::now();
    const double c0 = ProcessCpuMicros();
    host->Frame(brenvo_app::GameHost::kFixedFrame);  // swaps the previous frame, then draws this one
    glFinish();
    gameCpu.push_back(ProcessCpuMicros() - c0);
    games.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  };
  auto referenceFrame = [&] {
    const auto t0 = Clock::now();
    const double c0 = ProcessCpuMicros();
    SDL_GL_SwapWindow(window);
    reference.backend->BeginFrame(reference.runtime, w, h);
    reference.backend->Render(reference.world, nullptr);
    glFinish();
    refCpu.push_back(ProcessCpuMicros() - c0);
    references.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  };
  bool gameFirst = true;
  for (auto _ : state) {
    if (gameFirst) {
      gameFrame();
      referenceFrame();
    } else {
      referenceFrame();
      gameFrame();
    }
    gameFirst = !gameFirst;
  }
  const engine::RenderStats ref = reference.backend->stats();
  const double g = Median(games), r = Median(references);
  state.counters["frame_us"] = g;
  state.counters["reference_us"] = r;
  state.counters["ratio"] = r > 0 ? g / r : 0;
  const double gc = Median(gameCpu), rc = Median(refCpu);
  state.counters["frame_cpu_us"] = gc;
  state.counters["reference_cpu_us"] = rc;
  state.counters["cpu_ratio"] = rc > 0 ? gc / rc : 0;
  state.counters["draw_calls"] = game.drawCalls;
  state.counters["triangles"] = game.triangles;
  state.counters["reference_draw_calls"] = ref.drawCalls;
  state.counters["reference_triangles"] = ref.triangles;
  state.counters["width"] = w;
  state.counters["height"] = h;
}
BENCHMARK(BM_GameRenderFrame)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
