// Lending and returning pooled copies in play: the cost of one round trip
// with a board's worth of copies in use, and the heap allocations it makes
// (the goal is none once the pool is warm).
#include <benchmark/benchmark.h>

#include <vector>

#include "Data/GameAssets.h"
#include "Data/Object/OPrefabInfo.h"
#include "Managers/DataManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "bench/alloc_counter.h"
#include "engine/core/runtime.h"

namespace {

using Brenvo::Data::Object::OPrefabInfo;

Brenvo::Data::PrefabData Template(int id, int size) {
  Brenvo::Data::PrefabData p;
  p.id = id;
  p.name = "copy";
  p.size = size;
  p.build = [id](engine::Runtime& r, engine::GameObject* parent) {
    engine::GameObject* go = r.CreateObject("copy", parent);
    go->AddComponent<OPrefabInfo>()->prefabID = id;
    return go;
  };
  return p;
}

// range(0): copies in use while one more is lent and returned.
void BM_PoolRoundTrip(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  engine::Runtime runtime;
  Brenvo::Managers::DataManager::Bind(runtime);
  engine::GameObject* root = runtime.CreateObject("GameManager");
  root->SetActive(false);
  auto* economy = root->AddComponent<Brenvo::Managers::EconomyManager>();
  auto* level = root->AddComponent<Brenvo::Managers::LevelManager>();
  auto* pool = root->AddComponent<Brenvo::Managers::PoolManager>();
  root->SetActive(true);
  const int inUse = static_cast<int>(state.range(0));
  // Several templates, as in the game.
  pool->prefabData.PrefabDataList = {Template(2, inUse + 1), Template(3, 20), Template(10, 20)};
  economy->Initialize();
  pool->CreatePool();
  level->Initialize();
  std::vector<OPrefabInfo*> lent;
  for (int i = 0; i < inUse; ++i) lent.push_back(pool->GetFromPool(2));
  // Warm: the containers reach their steady sizes.
  for (int i = 0; i < 10; ++i) pool->RePoolObject(pool->GetFromPool(2));
  const std::uint64_t before = AllocationCount();
  std::uint64_t trips = 0;
  for (auto _ : state) {
    OPrefabInfo* copy = pool->GetFromPool(2);
    benchmark::DoNotOptimize(copy);
    pool->RePoolObject(copy);
    ++trips;
  }
  state.counters["allocs_per_trip"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(trips);
}
BENCHMARK(BM_PoolRoundTrip)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
