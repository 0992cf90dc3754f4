// Cost and heap allocations of steady frames for tweens and the UI:
// tweens started and finished every frame, and a screen of UI elements laid
// out, hit-tested and drawn every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

// Every frame: `range` objects each get a fresh move and a punch; half the
// tweens from earlier frames finish meanwhile.
void BM_TweenChurn(benchmark::State& state) {
  engine::Runtime runtime;
  engine::TweenSystem tweens;
  runtime.AddSystem(&tweens);
  runtime.SetService<engine::TweenSystem>(&tweens);
  std::vector<engine::Transform*> objects;
  for (int i = 0; i < state.range(0); ++i) objects.push_back(&runtime.CreateObject("o" + std::to_string(i))->transform());
  int frame = 0;
  auto step = [&] {
    for (engine::Transform* t : objects) {
      engine::Tween::MoveLocal(*t, {static_cast<float>(frame % 7), 0, 0}, 0.1f).SetId("move");
      engine::Tween::PunchScale(*t, glm::vec3(0.2f), 0.2f, 6, 1);
    }
    runtime.Tick(1.0f / 60);
    ++frame;
  };
  for (int i = 0; i < 60; ++i) step();  // grow the pool to its steady size
  const std::uint64_t before = AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
  runtime.RemoveSystem(&tweens);
}
BENCHMARK(BM_TweenChurn)->Arg(50)->Arg(500);

// A screen of `range` buttons with labels, the pointer held over one of them.
void BM_UiFrame(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Input input;
  engine::ui::UiSystem ui(runtime);
  runtime.SetService<engine::Input>(&input);
  runtime.AddSystem(&ui);
  engine::GameObject* canvas = runtime.CreateObject("canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* b = runtime.CreateObject("button", canvas);
    engine::ui::RectTransform::Of(*b).Place({0.5f, 0.5f}, {(i % 8) * 120.0f - 420, (i / 8) * 90.0f - 800}, {110, 80});
    b->AddComponent<engine::ui::Image>();
    b->AddComponent<engine::ui::Button>();
    engine::GameObject* label = runtime.CreateObject("label", b);
    engine::ui::RectTransform::Of(*label).Stretch();
    label->AddComponent<engine::ui::Text>()->SetText("Tap " + std::to_string(i));
  }
  input.PointerDown({540, 960});
  for (int i = 0; i < 10; ++i) runtime.Tick(1.0f / 60);
  const std::uint64_t before = AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    input.BeginFrame();
    input.PointerMove({540.0f + static_cast<float>(frames % 5), 960});
    runtime.Tick(1.0f / 60);
    benchmark::DoNotOptimize(ui.IsPointerOverUI());
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["triangles"] = static_cast<double>(ui.drawList().indices().size() / 3);
  runtime.RemoveSystem(&ui);
}
BENCHMARK(BM_UiFrame)->Arg(40)->Arg(160);

}  // namespace

BENCHMARK_MAIN();
