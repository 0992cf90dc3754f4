#pragma once
// A running game for the benches: a level started past the hub and the
// menu, and a board filled with cubes that stay where they are put.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Data/FruitType.h"
#include "Data/GameAssets.h"
#include "Gameplay/Cube/CubeController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "engine/physics/rigidbody.h"
#include "game_host.h"

namespace bench {

using Brenvo::Gameplay::Cube::CubeController;
using Brenvo::Gameplay::Cube::FruitType;

// Cube positions on the lane: five columns, twelve rows short of the hands,
// layers of sixty stacked (200 cubes make four layers, all on the board).
// Dropped from a hair above where they rest.
inline glm::vec3 Spot(int i) {
  const int layer = i / 60, inLayer = i % 60;
  return {-2.8f + static_cast<float>(inLayer % 5) * 1.4f, 0.67f + static_cast<float>(layer) * 1.32f,
          3.0f + static_cast<float>(inLayer / 5) * 1.4f};
}

// A fresh data folder at `dir` for a player past the tutorials at level 5
// who accepted the terms in an earlier run: nothing covers the board. The
// options start that player straight in a level, past the hub.
inline brenvo_app::HostOptions PrepareLevelFolder(const std::string& dir, bool headless = true) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/prefs.json") << R"({"TermsAndPrivacyAccepted": 1})";
  std::ofstream(dir + "/GameData.json") << R"({"groundedCubeData": [], "playerData": {"currentLevel": 5,
      "currentRound": 0, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
      "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})";
  brenvo_app::HostOptions o;
  o.headless = headless;
  o.dataDir = dir;
  o.scene = 1;
  return o;
}

// `headless` false: a real window and GL (needs a display).
inline std::unique_ptr<brenvo_app::GameHost> StartGame(const std::string& dir, bool headless = true) {
  auto host = std::make_unique<brenvo_app::GameHost>(PrepareLevelFolder(dir, headless));
  for (int i = 0; i < 75; ++i) host->Frame(brenvo_app::GameHost::kFixedFrame);
  Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
  return host;
}

// The board of the level with `n` cubes laid out by Spot, settled.
inline void FillBoard(brenvo_app::GameHost& host, int n) {
  auto& cubes = *Brenvo::Managers::GameManager::Instance->CubeManager;
  for (int i = 0; i < n; ++i) {
    CubeController* c = cubes.GetCube();
    c->fruitType = static_cast<FruitType>(i % 3);
    // Numbers above any task's, none equal to a neighbour's: the board stays.
    cubes.SetSpecifiedNumberToCube(*c, 256 << (i % 4));
    c->Unparent();
    c->body->SetConstraints(engine::kFreezeNone);
    c->transform().SetPosition(Spot(i));
    cubes.AddToBoard(c);
  }
  // Let the board settle and every buffer reach its working size.
  for (int i = 0; i < 240; ++i) host.Frame(brenvo_app::GameHost::kFixedFrame);
}

}  // namespace bench
