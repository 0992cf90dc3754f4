#include "game_host.h"

#include "Managers/GameManager.h"
#include "Scenes/GameScene.h"
#include "engine/core/file_io.h"

namespace brenvo_app {

GameHost::GameHost(HostOptions options)
    : options_(std::move(options)),
      clock_(options_.clockStart ? engine::WallClock(*options_.clockStart) : engine::WallClock::FromSystem()) {
  if (!options_.dataDir.empty()) engine::EnsureDirectory(options_.dataDir);
  engine::RuntimeConfig config;
  config.dataDir = options_.dataDir;
  config.seed = options_.seed;
  runtime_ = std::make_unique<engine::Runtime>(config);
  runtime_->SetService<engine::Input>(&input_);
  runtime_->SetService<engine::WallClock>(&clock_);

  runtime_->RegisterScene(Brenvo::Scenes::GameScene::kBuildIndex, "Game", [this](engine::Runtime& rt) {
    Brenvo::Scenes::GameScene::Build(rt);
    if (auto* gm = Brenvo::Managers::GameManager::Instance) gm->debugKeys = options_.debugKeys;
  });
  runtime_->LoadSceneNow(options_.scene);
}

GameHost::~GameHost() {
  // Tear down the world before the services it points at.
  runtime_.reset();
}

void GameHost::Frame(float dt) { runtime_->Tick(dt); }

}  // namespace brenvo_app
