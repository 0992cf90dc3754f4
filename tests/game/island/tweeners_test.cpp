// The island's self-driven tweeners and the child switches.
#include <gtest/gtest.h>

#include "TaskSystem/Demo/JumpTweener.h"
#include "TaskSystem/Demo/MoveTweener.h"
#include "TaskSystem/Demo/ScaleTweener.h"
#include "TaskSystem/Demo/TransformChildExtensions.h"
#include "engine/core/game_object.h"
#include "island_fixture.h"

using namespace TaskSystem::Demo;

namespace {
class IslandTweeners : public test::IslandFixture {};
}  // namespace

// Both step "current + (target - current) x elapsed / duration": ahead of a
// straight line halfway, exactly on the target at the end, and the destroy
// flag removes the object then. A table over the two tweeners and their
// value (local scale or world position).
TEST_F(IslandTweeners, ScaleAndMoveApproachFasterThanLinearAndLandOnTheTarget) {
  struct Case {
    const char* name;
    void (*start)(engine::GameObject&, glm::vec3 target, float time, bool destroy);
    glm::vec3 (*value)(engine::GameObject&);
  };
  const Case cases[] = {
      {"scale",
       [](engine::GameObject& go, glm::vec3 t, float time, bool d) { go.AddComponent<ScaleTweener>()->Init(t, time, d); },
       [](engine::GameObject& go) { return go.transform().localScale(); }},
      {"move",
       [](engine::GameObject& go, glm::vec3 t, float time, bool d) { go.AddComponent<MoveTweener>()->Init(t, time, d); },
       [](engine::GameObject& go) { return go.transform().position(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* parent = rt.CreateObject("parent");
    parent->transform().SetPosition({5, 0, 0});  // the move is in world space
    engine::GameObject* go = rt.CreateObject("item", parent);
    go->transform().SetLocalScale(glm::vec3(0.0f));
    go->transform().SetLocalPosition(glm::vec3(-5, 0, 0));  // world origin
    const engine::Handle<engine::GameObject> handle(go);
    c.start(*go, {2, 2, 2}, 1.0f, true);
    Run(0.5);
    EXPECT_GT(c.value(*go).x, 1.0f) << "ahead of the straight line halfway";
    EXPECT_LT(c.value(*go).x, 2.0f);
    Run(0.45);
    ASSERT_TRUE(handle.Get()) << "still running just before the end";
    Run(0.1);
    EXPECT_FALSE(handle.Get()) << "destroyed once the target is reached";
    rt.Destroy(parent);
    Frame();
  }
}

// A delay holds the scale; once done the tweener lets go, so a scale set
// later (the regrowth starting from 0) is not pulled back to the old target.
TEST_F(IslandTweeners, ScaleDelayWaitsAndAFinishedTweenerLeavesTheScaleAlone) {
  engine::GameObject* go = rt.CreateObject("pop");
  auto* tweener = go->AddComponent<ScaleTweener>();
  tweener->Init({3, 3, 3}, 0.2f, false, 0.3f);
  Run(0.25);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(1.0f));
  Run(0.3);
  EXPECT_NEAR(go->transform().localScale().x, 3.0f, 1e-5f);
  EXPECT_FALSE(tweener->move);
  go->transform().SetLocalScale(glm::vec3(0.0f));
  Run(0.1);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(0.0f));
}

// The hop: smooth-step across, a straight rise to the peak at half time and a
// straight fall to the target's height; exactly on the target at the end.
TEST_F(IslandTweeners, JumpFollowsTheSmoothStepAcrossAndPeaksAtHalfTime) {
  const glm::vec3 start(0, 1, 0), target(4, 2.5f, -8);
  struct Case {
    float t;
    glm::vec3 expected;
  };
  // s(0.25) = 0.15625, s(0.5) = 0.5, s(0.75) = 0.84375; the peak is 1 + 3.
  for (const Case& c : {Case{0.0f, start}, Case{0.1f, {0.625f, 2.5f, -1.25f}}, Case{0.2f, {2.0f, 4.0f, -4.0f}},
                        Case{0.3f, {3.375f, 3.25f, -6.75f}}, Case{0.4f, target}, Case{0.5f, target}}) {
    SCOPED_TRACE(c.t);
    const glm::vec3 p = JumpTweener::PointAt(start, target, 3.0f, 0.4f, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
  }
  engine::GameObject* go = rt.CreateObject("coconut");
  go->transform().SetPosition(start);
  go->AddComponent<JumpTweener>()->Jump(target, 3.0f, 0.4f);
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    highest = std::max(highest, go->transform().position().y);
  }
  EXPECT_EQ(go->transform().position(), target);
  EXPECT_NEAR(highest, 4.0f, 0.15f);
}

TEST_F(IslandTweeners, ChildSwitchesReachEveryDirectChildOnly) {
  engine::GameObject* root = rt.CreateObject("tree");
  engine::GameObject* a = rt.CreateObject("a", root);
  engine::GameObject* b = rt.CreateObject("b", root);
  engine::GameObject* grandchild = rt.CreateObject("c", a);
  TransformChildExtensions::CloseChilds(root->transform());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_TRUE(root->activeSelf());
  TransformChildExtensions::OpenChilds(root->transform());
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeInHierarchy());
}
