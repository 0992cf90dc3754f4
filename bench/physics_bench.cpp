// Cost of one physics step through our layer against a bare Bullet world
// holding the same boxes, and the heap allocations our step makes once the
// scene is running (the goal is none).
//
// The boxes slide without friction and bounce off walls, so they stay awake
// and keep touching each other: a sleeping pile would measure nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_baseline.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kArena = 12.0f;  // half width of the walled floor

struct BoxDef {
  glm::vec3 position, size, velocity;
  float mass;
  float bounciness;  // pairs use the average: the floor holds, walls and boxes bounce
};

// The same arena for both worlds: floor, four walls, N boxes on a grid.
std::vector<BoxDef> Arena(int n) {
  std::vector<BoxDef> defs;
  defs.push_back({{0, -0.5f, 0}, {2 * kArena, 1, 2 * kArena}, {}, 0, 0});
  defs.push_back({{kArena + 0.5f, 1, 0}, {1, 2, 2 * kArena}, {}, 0, 1});
  defs.push_back({{-kArena - 0.5f, 1, 0}, {1, 2, 2 * kArena}, {}, 0, 1});
  defs.push_back({{0, 1, kArena + 0.5f}, {2 * kArena, 2, 1}, {}, 0, 1});
  defs.push_back({{0, 1, -kArena - 0.5f}, {2 * kArena, 2, 1}, {}, 0, 1});
  const int perRow = 15;
  for (int i = 0; i < n; ++i) {
    const float x = -10.5f + 1.5f * static_cast<float>(i % perRow);
    const float z = -10.5f + 1.5f * static_cast<float>((i / perRow) % perRow);
    const float y = 0.5f + 1.2f * static_cast<float>(i / (perRow * perRow));
    const glm::vec3 v{static_cast<float>((i * 7) % 11) - 5.0f, 0, static_cast<float>((i * 5) % 13) - 6.0f};
    defs.push_back({{x, y, z}, {1, 1, 1}, v, 1, 1});
  }
  return defs;
}

struct OurScene {
  engine::Runtime rt;
  std::unique_ptr<engine::PhysicsWorld> physics = engine::CreatePhysicsWorld();

  explicit OurScene(const std::vector<BoxDef>& defs) {
    rt.SetService<engine::PhysicsWorld>(physics.get());
    for (const BoxDef& s : defs) {
      engine::GameObject* go = rt.CreateObject("box");
      go->transform().SetPosition(s.position);
      engine::Rigidbody* rb = s.mass > 0 ? go->AddComponent<engine::Rigidbody>() : nullptr;
      auto* c = go->AddComponent<engine::BoxCollider>(s.size);
      c->SetFriction(0);
      c->SetBounciness(s.bounciness);
      if (rb) rb->SetVelocity(s.velocity);
    }
  }
  void Step() { physics->FixedStep(kStep); }
};

struct BareScene {
  engine::BulletBaseline world;
  explicit BareScene(const std::vector<BoxDef>& defs) {
    for (const BoxDef& s : defs) world.AddBox(s.position, s.size, s.mass, 0, s.bounciness, s.velocity);
  }
  void Step() { world.Step(kStep); }
};

std::uint64_t Allocations() { return AllocationCount(); }

void BM_PhysicsStep(benchmark::State& state) {
  const std::vector<BoxDef> defs = Arena(static_cast<int>(state.range(0)));
  OurScene ours(defs);
  BareScene bare(defs);
  // Warm up: pairs, manifolds and buffers reach their working size.
  for (int i = 0; i < 200; ++i) {
    ours.Step();
    bare.Step();
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, bareTime{};
  std::uint64_t allocations = 0, steps = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bare.Step();
    const auto t1 = Clock::now();
    const std::uint64_t before = Allocations();
    ours.Step();
    allocations += Allocations() - before;
    const auto t2 = Clock::now();
    bareTime += t1 - t0;
    oursTime += t2 - t1;
    ++steps;
  }
  const double n = static_cast<double>(steps);
  const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
  const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["bare_us"] = bareUs;
  state.counters["ratio"] = bareUs > 0 ? oursUs / bareUs : 0;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
  state.counters["touching"] = ours.physics->stats().touchingPairs;
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
