#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Interfaces/GameplayLinks.h"
#include "Managers/PoolLink.h"
#include "Gameplay/RepoolAfterDelay.h"
#include "logic_fixture.h"

class PoolTest : public test::LogicFixture {};

TEST_F(PoolTest, StartUpMakesIdleNamedCopiesAndLendingMovesThemToTheLevel) {
  StartManagers({Template(2, "Cube", 3), Template(3, "MergeFx", 1)});
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(IdleCount(2), 3);
  EXPECT_EQ(IdleCount(3), 1);
  for (const auto& h : pool->pooledObjects()) EXPECT_TRUE(IsIdle(h.Get()));

  OPrefabInfo* cube = pool->GetFromPool(2);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->prefabID, 2);
  EXPECT_TRUE(IsInUse(cube));
  EXPECT_EQ(cube->gameObject().name(), "Cube");
  EXPECT_EQ(IdleCount(2), 2);

  pool->RePoolObject(cube);
  EXPECT_TRUE(IsIdle(cube));
  EXPECT_EQ(cube->gameObject().name(), "Cube");
  EXPECT_EQ(builds, 4);  // nothing was made or destroyed
}

TEST_F(PoolTest, LendingKeepsTheWorldPosition) {
  StartManagers({Template(2, "Cube", 1)});
  level->levelParent()->transform().SetPosition({0, 0, 5});
  OPrefabInfo* cube = pool->pooledObjects().front().Get();
  cube->transform().SetPosition({1, 2, 3});
  ASSERT_EQ(pool->GetFromPool(2), cube);
  EXPECT_FLOAT_EQ(cube->transform().position().z, 3.0f);
  EXPECT_FLOAT_EQ(cube->transform().localPosition().z, -2.0f);
}

TEST_F(PoolTest, RunningOutGrowsOnceByTheStepSpreadOverFramesAndLendsOneNewCopy) {
  StartManagers({Template(2, "Cube", 1)}, /*extendSize=*/4);
  OPrefabInfo* first = pool->GetFromPool(2);
  engine::Log::StartCapture();
  OPrefabInfo* second = pool->GetFromPool(2);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(engine::Log::CountCaptured("[info] No object in pool with id : 2. Extending pool by 4."), 1);
  EXPECT_EQ(engine::Log::Captured().size(), 1u);
  // The loan's own copy at once, the other three one per frame after the
  // loan's, which has made its one.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(IdleCount(2), 0);
  EXPECT_EQ(pool->pendingGrowth(), 3);
  rt.Tick(1.0f / 60.0f);
  EXPECT_EQ(builds, 2);
  for (int frame = 1; frame <= 3; ++frame) {
    rt.Tick(1.0f / 60.0f);
    EXPECT_EQ(builds, 2 + frame);
    EXPECT_EQ(IdleCount(2), frame);
  }
  RunFor(0.5f);
  EXPECT_EQ(builds, 5);  // the step is done: no more copies
  EXPECT_EQ(pool->pendingGrowth(), 0);
  EXPECT_EQ(IdleCount(2), 3);
  EXPECT_TRUE(IsInUse(second));
  EXPECT_EQ(second->gameObject().name(), "Cube");
  for (const auto& h : pool->pooledObjects()) EXPECT_TRUE(IsIdle(h.Get()));
  // The new idle copies are served without another growth.
  for (int i = 0; i < 3; ++i) ASSERT_NE(pool->GetFromPool(2), nullptr);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 1);
  ASSERT_NE(pool->GetFromPool(2), nullptr);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 2);
}

// Loans faster than the step's frames: each makes its copy at once, as part
// of the one logged step, and the step never makes more than it said.
TEST_F(PoolTest, LoansThatOutrunAGrowthStepGetTheirCopiesAtOnceWithinTheStep) {
  StartManagers({Template(2, "Cube", 0)}, /*extendSize=*/4);
  std::vector<OPrefabInfo*> lent;
  for (int i = 0; i < 3; ++i) lent.push_back(pool->GetFromPool(2));
  for (OPrefabInfo* info : lent) ASSERT_NE(info, nullptr);
  EXPECT_NE(lent[0], lent[1]);
  EXPECT_NE(lent[1], lent[2]);
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(pool->pendingGrowth(), 1);
  RunFor(0.5f);
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(IdleCount(2), 1);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool by 4."), 1);
}

// A level that needs more copies than start-up made gets them while it is
// built; copies already idle count, and nothing more is made for them.
TEST_F(PoolTest, PreparingForALevelMakesOnlyTheMissingCopiesAtOnce) {
  StartManagers({Template(2, "Cube", 3), Template(3, "MergeFx", 1)});
  EXPECT_EQ(pool->Prepare(2, 10), 7);
  EXPECT_EQ(builds, 11);
  EXPECT_EQ(IdleCount(2), 10);
  EXPECT_EQ(IdleCount(3), 1);
  EXPECT_EQ(engine::Log::CountCaptured("[info] Pool id 2 prepared for the level: 7 more copies."), 1);
  for (const auto& h : pool->pooledObjects()) EXPECT_TRUE(IsIdle(h.Get()));
  EXPECT_EQ(pool->Prepare(2, 4), 0);
  EXPECT_EQ(pool->Prepare(42, 4), 0);
  EXPECT_EQ(engine::Log::CountCaptured("[error] Prepare: no pool template serves id 42"), 1);
  EXPECT_EQ(builds, 11);
  // Ten loans, no growth.
  for (int i = 0; i < 10; ++i) ASSERT_NE(pool->GetFromPool(2), nullptr);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 0);
}

TEST_F(PoolTest, ExtendSizeBelowOneStillGrowsByOne) {
  StartManagers({Template(2, "Cube", 0)}, /*extendSize=*/0);
  EXPECT_EQ(pool->extendSize(), 1);
  ASSERT_NE(pool->GetFromPool(2), nullptr);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool by 1."), 1);
  EXPECT_EQ(IdleCount(2), 0);
}

TEST_F(PoolTest, IdsThatNoTemplateServesGiveNothingAndSayWhy) {
  auto broken = Template(9, "Broken", 1);
  broken.build = [](engine::Runtime&, engine::GameObject*) -> engine::GameObject* { return nullptr; };
  // Template 5 builds copies that claim id 6; "Twin" repeats id 7.
  StartManagers({Template(5, "Liar", 2, 6), Template(7, "Real", 1), Template(7, "Twin", 1), broken});
  EXPECT_EQ(engine::Log::CountCaptured("[error] pool template \"Liar\" (id 5) built an object whose prefabID differs"), 1);
  EXPECT_EQ(engine::Log::CountCaptured("[error] pool template \"Twin\" repeats id 7"), 1);
  EXPECT_EQ(engine::Log::CountCaptured("[error] pool template \"Broken\" (id 9) built nothing"), 1);
  EXPECT_EQ(builds, 2);  // the liar once, then never again; "Real" once
  for (int id : {42, 5, 6, 9}) {
    SCOPED_TRACE(id);
    engine::Log::StartCapture();
    EXPECT_EQ(pool->GetFromPool(id), nullptr);
    EXPECT_EQ(engine::Log::CountCaptured(fmt::format("[error] GetFromPool: no pool template serves id {};", id)), 1);
    EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 0);
  }
  EXPECT_EQ(builds, 2);
  OPrefabInfo* real = pool->GetFromPool(7);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(real->gameObject().name(), "Real");
  EXPECT_EQ(pool->GetFromPool(7)->gameObject().name(), "Real");  // growth uses the first entry too
}

TEST_F(PoolTest, ReturningAnIdleCopyAgainIsIgnored) {
  StartManagers({Template(2, "Cube", 2)});
  OPrefabInfo* a = pool->GetFromPool(2);
  pool->RePoolObject(a);
  pool->RePoolObject(a);
  EXPECT_EQ(engine::Log::CountCaptured("[warning] RePoolObject: \"Cube\" (id 2) is already in the pool"), 1);
  EXPECT_EQ(IdleCount(2), 2);
  // Two users get two different objects.
  OPrefabInfo* x = pool->GetFromPool(2);
  OPrefabInfo* y = pool->GetFromPool(2);
  EXPECT_NE(x, y);
  EXPECT_EQ(engine::Log::CountCaptured("Extending pool"), 0);
}

TEST_F(PoolTest, RepoolAfterDelayReturnsOnTimeUnlessDeactivatedFirst) {
  auto withRepool = Template(8, "Fx", 2);
  auto build = withRepool.build;
  // The pool reaches the copies through the link they are handed when built.
  auto* poolLink = root->AddComponent<Brenvo::Managers::PoolLink>();
  Brenvo::Interfaces::GameplayLinks links;
  links.pool = poolLink;
  withRepool.build = [build, links](engine::Runtime& r, engine::GameObject* parent) {
    engine::GameObject* go = build(r, parent);
    auto* repool = go->AddComponent<Brenvo::Gameplay::RepoolAfterDelay>();
    repool->delay = 0.5f;
    repool->Link(links);
    return go;
  };
  StartManagers({withRepool});
  poolLink->SetPool(pool);
  OPrefabInfo* fx = pool->GetFromPool(8);
  RunFor(0.4f);
  EXPECT_TRUE(IsInUse(fx));
  RunFor(0.2f);
  EXPECT_TRUE(IsIdle(fx));

  // Deactivated early: the wait is gone, even after it is shown again later.
  OPrefabInfo* early = pool->GetFromPool(8);
  RunFor(0.2f);
  early->gameObject().SetActive(false);
  RunFor(0.5f);
  EXPECT_FALSE(early->isPooled());
  EXPECT_TRUE(InCurrentObjects(early->gameObject()));
  // Shown again: a fresh wait of the full delay.
  early->gameObject().SetActive(true);
  RunFor(0.4f);
  EXPECT_TRUE(IsInUse(early));
  RunFor(0.2f);
  EXPECT_TRUE(IsIdle(early));
}

TEST_F(PoolTest, AHandleToALentCopyReadsEmptyOnceItIsReturnedAndANewLoanIsANewIdentity) {
  StartManagers({Template(2, "Cube", 1)});  // one copy: every loan is the same object
  OPrefabInfo* first = pool->GetFromPool(2);
  ASSERT_NE(first, nullptr);
  const engine::Handle<OPrefabInfo> info(first);
  const engine::Handle<engine::GameObject> object(&first->gameObject());
  // A wait the first borrower left running must not touch the next one's copy.
  bool lateCallRan = false;
  rt.StartAsync([](engine::Handle<OPrefabInfo> h, bool& ran) -> engine::Routine {
    co_await engine::WaitForSeconds{0.5f};
    if (h) ran = true;
  }(info, lateCallRan));

  pool->RePoolObject(first);
  EXPECT_FALSE(info);
  EXPECT_FALSE(object);
  EXPECT_TRUE(IsIdle(first));

  OPrefabInfo* second = pool->GetFromPool(2);
  ASSERT_EQ(second, first);
  EXPECT_FALSE(info) << "the old loan's handle names the new loan";
  EXPECT_FALSE(object);
  const engine::Handle<OPrefabInfo> now(second);
  EXPECT_TRUE(now);
  EXPECT_NE(now, info);
  RunFor(1.0f);
  EXPECT_FALSE(lateCallRan);
  EXPECT_TRUE(now);
}
