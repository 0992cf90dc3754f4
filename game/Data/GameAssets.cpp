#include "Data/GameAssets.h"

#include <memory>

#include "engine/core/json.h"

namespace Brenvo::Data {
namespace {
std::unique_ptr<GameAssets> g_assets;
std::string g_directory;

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
  g_assets = std::move(assets);
  g_directory = assetDir;
}

bool GameAssets::IsLoaded() { return g_assets != nullptr; }

const GameAssets& GameAssets::Get() {
  if (!g_assets) Load(BRENVO_DEFAULT_ASSET_DIR);
  return *g_assets;
}

const std::string& GameAssets::Directory() { return g_directory; }

const TutorialData* GameAssets::FindTutorial(std::string_view name) const {
  for (const auto& t : tutorials)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace Brenvo::Data
