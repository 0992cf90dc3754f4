/*
 * SetUp attaches the managers but does not start them, so a test can first replace their data and
 * then call StartManagers, or initialize the store alone. Copies built from the templates move
 * between the pool and the current level, and the helpers tell on which side a copy is. The log
 * and the saved data are reached through static calls, so SetUp points them at this test.
 */
#pragma once
// The currency store, the pool and the level manager on one object of a bare
// runtime (in-memory preferences), with small code-built templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GameAssets.h"
#include "Data/Object/OCustomData.h"
#include "Data/Object/OPrefabInfo.h"
#include "Data/Object/OTransformData.h"
#include "Managers/DataManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace test {

class LogicFixture : public ::testing::Test {
 protected:
  using OPrefabInfo = Brenvo::Data::Object::OPrefabInfo;

  void SetUp() override {
    Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    // DataManager is static; binding it to this test's runtime keeps saved values from leaking
    // between tests.
    Brenvo::Managers::DataManager::Bind(rt);
    root = rt.CreateObject("GameManager");
    // Inactive while the managers are added, so the object becomes active with all three in place.
    root->SetActive(false);
    economy = root->AddComponent<Brenvo::Managers::EconomyManager>();
    level = root->AddComponent<Brenvo::Managers::LevelManager>();
    pool = root->AddComponent<Brenvo::Managers::PoolManager>();
    root->SetActive(true);
  }
  void TearDown() override {
    // Undoes the capture and the silenced console, which would otherwise carry over into later
    // tests.
    engine::Log::StopCapture();
    engine::Log::SetConsoleEnabled(true);
  }

  // A template whose copies carry `infoId` (normally the entry's own id).
  Brenvo::Data::PrefabData Template(int id, std::string name, int size, int infoId) {
    Brenvo::Data::PrefabData p;
    p.id = id;
    p.name = std::move(name);
    p.size = size;
    // Captures the fixture to count builds over all templates, so a template must not be used
    // after its test. An `infoId` other than `id` yields copies that carry the wrong label.
    p.build = [this, infoId](engine::Runtime& r, engine::GameObject* parent) {
      ++builds;
      engine::GameObject* go = r.CreateObject("unnamed copy", parent);
      go->AddComponent<OPrefabInfo>()->prefabID = infoId;
      go->AddComponent<Brenvo::Data::Object::OTransformData>();
      go->AddComponent<Brenvo::Data::Object::OCustomData>();
      return go;
    };
    return p;
  }
  Brenvo::Data::PrefabData Template(int id, std::string name, int size) { return Template(id, std::move(name), size, id); }

  // Fills the pool with `templates` and starts the managers as the game does.
  void StartManagers(std::vector<Brenvo::Data::PrefabData> templates, int extendSize = 3) {
    // The templates and the extend size must be set before CreatePool, and the pool must exist
    // before the level manager starts and borrows from it.
    pool->prefabData.PrefabDataList = std::move(templates);
    pool->SetExtendSize(extendSize);
    economy->Initialize();
    pool->CreatePool();
    level->Initialize();
  }

  int IdleCount(int id) const {
    int n = 0;
    for (const auto& h : pool->pooledObjects())
      if (h && h->prefabID == id) ++n;
    return n;
  }
  // Requires four signs to agree: inactive, under the pool's parent, in the pool's list and not
  // among the level's objects. IsInUse requires the reverse of each, so a half-returned copy
  // passes neither.
  bool IsIdle(OPrefabInfo* info) const {
    engine::GameObject& go = info->gameObject();
    return !go.activeSelf() && go.transform().parent() == &pool->poolParent()->transform() && InPoolList(info) &&
           !InCurrentObjects(go);
  }
  bool IsInUse(OPrefabInfo* info) const {
    engine::GameObject& go = info->gameObject();
    return go.activeSelf() && go.transform().parent() == &level->levelParent()->transform() && !InPoolList(info) &&
           InCurrentObjects(go);
  }
  bool InPoolList(OPrefabInfo* info) const {
    for (const auto& h : pool->pooledObjects())
      if (h.Get() == info) return true;
    return false;
  }
  bool InCurrentObjects(engine::GameObject& go) const {
    for (const auto& h : level->currentObjects)
      if (h.Get() == &go) return true;
    return false;
  }
  void RunFor(float seconds) {
    // Rounds to the nearest frame: 0.25 s gives 15 frames. A plain cast would lose a frame
    // whenever the product falls just below a whole number.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) rt.Tick(1.0f / 60.0f);
  }

  engine::Runtime rt;
  engine::GameObject* root = nullptr;
  Brenvo::Managers::EconomyManager* economy = nullptr;
  Brenvo::Managers::LevelManager* level = nullptr;
  Brenvo::Managers::PoolManager* pool = nullptr;
  int builds = 0;
};

}  // namespace test
