// A level clear takes back every lent object at once, while some of them still
// have their own return pending (a caption's rise, a pyramid explosion's wait).
// Those late returns belong to the loan that was cleared: they must do nothing
// to the pool, nor to whoever borrowed the same copy since.
#include <gtest/gtest.h>

#include "Gameplay/DynamicFloatingText.h"
#include "Interfaces/GameplayLinks.h"
#include "Managers/PoolLink.h"
#include "engine/tween/tween_system.h"
#include "logic_fixture.h"

namespace {

class PendingReturnTest : public test::LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    rt.AddSystem(&tweens);
    rt.SetService<engine::TweenSystem>(&tweens);
  }
  void TearDown() override {
    rt.RemoveSystem(&tweens);
    LogicFixture::TearDown();
  }
  engine::TweenSystem tweens;
};

}  // namespace

TEST_F(PendingReturnTest, ACaptionClearedWithItsLevelNeverReturnsItsNextLoan) {
  auto caption = Template(9, "Caption", 1);  // one copy: every loan is the same object
  auto* poolLink = root->AddComponent<Brenvo::Managers::PoolLink>();
  Brenvo::Interfaces::GameplayLinks links;
  links.pool = poolLink;
  auto build = caption.build;
  caption.build = [build, links](engine::Runtime& r, engine::GameObject* parent) {
    engine::GameObject* go = build(r, parent);
    go->AddComponent<DynamicFloatingText>()->Link(links);
    return go;
  };
  StartManagers({caption});
  poolLink->SetPool(pool);

  // Left alone, the caption returns itself when its rise ends.
  OPrefabInfo* alone = pool->GetFromPool(9);
  alone->gameObject().GetComponent<DynamicFloatingText>()->Set("2x", glm::vec4(1), glm::vec3(0));
  RunFor(0.9f);
  EXPECT_TRUE(IsInUse(alone));
  RunFor(0.3f);
  ASSERT_TRUE(IsIdle(alone));

  struct Case {
    const char* name;
    bool lentAgain;  // borrowed again before the first rise would have ended
  };
  for (const Case c : {Case{"returned and left idle", false}, Case{"returned and lent again", true}}) {
    OPrefabInfo* first = pool->GetFromPool(9);
    ASSERT_NE(first, nullptr) << c.name;
    first->gameObject().GetComponent<DynamicFloatingText>()->Set("3x", glm::vec4(1), glm::vec3(0));
    RunFor(0.3f);
    level->ClearLevel();  // the level ends: every lent object goes back
    ASSERT_TRUE(IsIdle(first)) << c.name;
    OPrefabInfo* second = nullptr;
    if (c.lentAgain) {
      second = pool->GetFromPool(9);
      ASSERT_EQ(second, first) << c.name;
    }
    RunFor(1.5f);  // past the first rise's end
    EXPECT_EQ(engine::Log::CountCaptured("already in the pool"), 0) << c.name;
    if (c.lentAgain) {
      EXPECT_TRUE(IsInUse(second)) << c.name << ": the late return took the copy from its new user";
      pool->RePoolObject(second);
    }
    EXPECT_TRUE(IsIdle(first)) << c.name;
  }
}
