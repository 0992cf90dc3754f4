// The idle island in steady play: a swing's worth of resources thrown,
// gathered by one loot call, flown into the character, credited (a store
// to the save service), announced as notices and shown on the inventory
// panel. Reports the heap allocations of one such round once the pools and
// buffers are warm (the goal is none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "Data/GameAssets.h"
#include "Data/Object/OPrefabInfo.h"
#include "Managers/PoolManager.h"
#include "Scenes/IslandTemplates.h"
#include "TaskSystem/Demo/Inventory.h"
#include "TaskSystem/Demo/ResourceBase.h"
#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game_host.h"

namespace {

// One round: `count` resources around the character, their wait started,
// then frames until every one is back in the pool and the notices are gone.
void Round(brenvo_app::GameHost& host, Brenvo::Managers::PoolManager& pool, int count) {
  const glm::vec3 at = TaskSystem::Demo::Inventory::Instance->transform().position();
  static const int kinds[] = {Brenvo::Scenes::IslandTemplates::kLog, Brenvo::Scenes::IslandTemplates::kStone,
                              Brenvo::Scenes::IslandTemplates::kGold, Brenvo::Scenes::IslandTemplates::kPumpkin};
  for (int i = 0; i < count; ++i) {
    auto* copy = pool.GetFromPool(kinds[i % 4]);
    auto* r = copy->gameObject().GetComponent<TaskSystem::Demo::ResourceBase>();
    r->transform().SetPosition(at + glm::vec3(static_cast<float>(i % 3) * 2 - 2, -1.0f, 3.0f + static_cast<float>(i)));
    r->Join();
  }
  // 4 s of waiting, a second or so of flight, 2 s of notices.
  for (int f = 0; f < 8 * 60; ++f) host.Frame(brenvo_app::GameHost::kFixedFrame);
}

void BM_IslandResourceRound(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  brenvo_app::HostOptions o;
  o.headless = true;
  o.scene = 2;
  // A data folder of its own, so the stores go through the save service.
  o.dataDir = (std::filesystem::temp_directory_path() / ("brenvo-island-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(o.dataDir);
  auto host = std::make_unique<brenvo_app::GameHost>(o);
  host->Frame(brenvo_app::GameHost::kFixedFrame);
  auto* pool = host->runtime().FindObjectOfType<Brenvo::Managers::PoolManager>();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < 3; ++i) Round(*host, *pool, count);  // warm
  const std::uint64_t before = AllocationCount();
  std::uint64_t rounds = 0;
  for (auto _ : state) {
    Round(*host, *pool, count);
    ++rounds;
  }
  state.counters["allocs_per_round"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(rounds);
  host.reset();
  std::filesystem::remove_all(o.dataDir);
}
BENCHMARK(BM_IslandResourceRound)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
