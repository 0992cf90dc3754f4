#include "Data/GameAssets.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/json.h"

namespace Brenvo::Data {
namespace {
std::unique_ptr<GameAssets> g_assets;
std::string g_directory;
// What Get returns. Games on several threads may all be first to ask for the
// default data: one loads it, the others wait. (An explicit Load replaces the
// data before any game starts.)
std::atomic<const GameAssets*> g_current{nullptr};
std::once_flag g_defaults;

#ifndef BRENVO_DEFAULT_ASSET_DIR
#define BRENVO_DEFAULT_ASSET_DIR "assets"
#endif
}  // namespace

void GameAssets::Load(const std::string& assetDir) {
  auto assets = std::make_unique<GameAssets>();
  assets->boosts = Boost::LoadAll(assetDir + "/data/boosts.json");
  assets->tutorials = TutorialData::LoadAll(assetDir + "/data/tutorials.json");
  assets->sounds = Sounds::Load(assetDir + "/data/sounds.json");
  assets->sprites = Sprites::Load(assetDir + "/data/sprites.json");
  // The game asks for these by name; a missing one is an authoring error.
  for (const char* required : {"1.1", "1.2", "1.3", "PushTutorial"})
    if (!assets->FindTutorial(required))
      engine::ThrowAssetError(assetDir + "/data/tutorials.json", "tutorials", std::string("no tutorial named ") + required);
  assets->currencies = Currency::LoadAll(assetDir + "/data/currencies.json");
  Level::File levelFile = Level::LoadAll(assetDir + "/data/levels.json");
  assets->levels = std::move(levelFile.levels);
  assets->repeatLastLevels = levelFile.repeatLastLevels;
  assets->tasks = PyramidTask::LoadAll(assetDir + "/data/tasks.json");
  assets->island = IslandData::Load(assetDir + "/data/island.json");
  g_current.store(assets.get(), std::memory_order_release);
  g_assets.swap(assets);  // the data it replaces goes at the end of this call
  g_directory = assetDir;
}

bool GameAssets::IsLoaded() { return g_current.load(std::memory_order_acquire) != nullptr; }

const GameAssets& GameAssets::Get() {
  if (const GameAssets* assets = g_current.load(std::memory_order_acquire)) return *assets;
  std::call_once(g_defaults, [] {
    if (!IsLoaded()) Load(BRENVO_DEFAULT_ASSET_DIR);
  });
  return *g_current.load(std::memory_order_acquire);
}

const std::string& GameAssets::Directory() { return g_directory; }

const TutorialData* GameAssets::FindTutorial(std::string_view name) const {
  for (const auto& t : tutorials)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace Brenvo::Data
