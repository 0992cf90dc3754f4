#include <gtest/gtest.h>

#include "Gameplay/Cube/CubeController.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/VfxManager.h"
#include "Scenes/GameSceneDef.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;
using Brenvo::Scenes::EffectDef;
using Brenvo::Scenes::GameSceneDef;

class GameSceneTest : public test::GameFixture {};

// The stage is built from its definitions: what the defaults say is what the
// scene has, effect by effect.
TEST_F(GameSceneTest, TheStageIsWhatItsDefinitionSays) {
  Start();
  Run(0.1);
  const GameSceneDef def;
  GameManager& gm = *GameManager::Instance;
  ASSERT_NE(gm.VfxManager, nullptr);
  struct Case {
    const EffectDef& def;
    engine::ParticleSystem* placed;
  };
  for (const Case& c : {Case{def.mergeSparkle, gm.VfxManager->vfxPrefab}, Case{def.confetti, gm.VfxManager->confettiFx}}) {
    SCOPED_TRACE(c.def.name);
    ASSERT_NE(c.placed, nullptr);
    EXPECT_EQ(c.placed->gameObject().name(), c.def.name);
    EXPECT_EQ(c.placed->transform().position(), c.def.position);
    const engine::ParticleSettings& s = c.placed->settings();
    EXPECT_EQ(s.burstCount, c.def.settings.burstCount);
    EXPECT_EQ(s.maxParticles, c.def.settings.maxParticles);
    EXPECT_EQ(s.emissionRate, c.def.settings.emissionRate);
    EXPECT_EQ(s.lifetimeMax, c.def.settings.lifetimeMax);
    EXPECT_EQ(s.startColorA, c.def.settings.startColorA);
    EXPECT_EQ(s.shape, c.def.settings.shape);
    EXPECT_EQ(s.additive, c.def.settings.additive);
  }
  // The two effects differ where the game's look needs them to.
  EXPECT_TRUE(def.mergeSparkle.settings.additive);
  EXPECT_EQ(def.confetti.settings.gravityModifier, 0.35f);

  engine::GameObject* camera = host_->runtime().Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->transform().position(), def.camera.position);
  EXPECT_EQ(gm.PoolManager->extendSize(), def.poolExtendSize);
}

// Copies made when the pool grows in play are handed the managers like the
// first ones: a cube past the start-up forty still finds the level to sit in.
TEST_F(GameSceneTest, CopiesMadeWhenThePoolGrowsAreLinkedToo) {
  WritePlayedSave();
  Start();
  Run(1.2);
  GameManager& gm = *GameManager::Instance;
  std::vector<Brenvo::Gameplay::Cube::CubeController*> lent;
  for (int i = 0; i < 60; ++i) {
    auto* cube = gm.CubeManager->GetCube();
    ASSERT_NE(cube, nullptr);
    lent.push_back(cube);
  }
  Brenvo::Gameplay::Cube::CubeController& late = *lent.back();
  late.Unparent();
  ASSERT_NE(gm.LevelManager->levelParent(), nullptr);
  EXPECT_EQ(late.transform().parent(), &gm.LevelManager->levelParent()->transform());
  for (auto* cube : lent) gm.CubeManager->ReturnCube(*cube);
}
