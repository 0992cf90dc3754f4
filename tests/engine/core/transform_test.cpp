#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using engine::Transform;

namespace {
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }
}

TEST(TransformTest, WorldAndLocalThroughParents) {
  engine::Runtime rt;
  auto* parent = rt.CreateObject("p");
  auto* child = rt.CreateObject("c", parent);
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +Z towards +X; scale 2 doubles the offset.
  EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child->transform().forward(), {1, 0, 0}));
  child->transform().SetPosition({10, 5, 0});
  EXPECT_TRUE(Near(child->transform().localPosition(), {0, 2.5f, 0}));

  // Re-parenting keeps the world pose by default.
  const glm::vec3 world = child->transform().position();
  child->transform().SetParent(nullptr);
  EXPECT_TRUE(Near(child->transform().position(), world));
  EXPECT_TRUE(Near(child->transform().localScale(), {2, 2, 2}));
}

TEST(TransformTest, EulerRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}, {0, 270, 0}};
  for (const auto& e : cases) {
    const glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(e));
    EXPECT_TRUE(Near(back, e, 1e-2f)) << e.x << "," << e.y << "," << e.z << " -> " << back.x << "," << back.y << "," << back.z;
  }
}

TEST(TransformTest, VersionChangesWithAncestors) {
  engine::Runtime rt;
  auto* parent = rt.CreateObject("p");
  auto* child = rt.CreateObject("c", parent);
  const auto v0 = child->transform().hierarchyVersion();
  parent->transform().SetLocalPosition({1, 0, 0});
  const auto v1 = child->transform().hierarchyVersion();
  EXPECT_NE(v0, v1);
  EXPECT_EQ(v1, child->transform().hierarchyVersion());
}

// Code that writes a pose every frame (a label turned to the camera, a
// shooter following a still finger) must not make an unmoved object look
// moved: writing the value it already holds leaves the version alone.
TEST(TransformTest, WritingTheSamePoseIsNoChange) {
  engine::Runtime rt;
  auto* parent = rt.CreateObject("p");
  auto* child = rt.CreateObject("c", parent);
  parent->transform().SetPosition({3, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  child->transform().SetPositionAndRotation({4, 1, 2}, Transform::EulerToQuat({10, 20, 0}));
  child->transform().SetLocalScale({2, 2, 2});
  const auto before = child->transform().hierarchyVersion();
  const glm::vec3 p = child->transform().position();
  const glm::quat q = child->transform().rotation();
  const glm::vec3 lp = child->transform().localPosition();
  child->transform().SetLocalPosition(lp);
  child->transform().SetLocalRotation(child->transform().localRotation());
  child->transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(child->transform().hierarchyVersion(), before);
  // A world write round-trips through the parent and may land a rounding step
  // away; whatever it stores, a second identical write changes nothing more.
  child->transform().SetPositionAndRotation(p, q);
  const auto afterWorld = child->transform().hierarchyVersion();
  child->transform().SetPositionAndRotation(p, q);
  EXPECT_EQ(child->transform().hierarchyVersion(), afterWorld);
  child->transform().SetLocalPosition(lp + glm::vec3(0, 0.5f, 0));
  EXPECT_NE(child->transform().hierarchyVersion(), afterWorld);
}

namespace {
// Counts its live copies: each object below carries one, so teardown must
// bring the count back to zero, never below.
int g_liveMarkers = 0;
struct LiveMarker : engine::Component {
  LiveMarker() { ++g_liveMarkers; }
  ~LiveMarker() override { --g_liveMarkers; }
};
}  // namespace

TEST(TransformTest, ReparentingKeepsTheRootListTrue) {
  auto* rt = new engine::Runtime();
  const int before = g_liveMarkers;
  auto* a = rt->CreateObject("a");
  auto* b = rt->CreateObject("b");
  b->transform().SetParent(&a->transform());
  EXPECT_EQ(rt->roots().size(), 1u);
  auto* c = rt->CreateObject("c", b);
  for (auto* o : {a, b, c}) o->AddComponent<LiveMarker>();
  c->transform().SetParent(nullptr);
  EXPECT_EQ(rt->roots().size(), 2u);
  rt->DontDestroyOnLoad(a);
  rt->RegisterScene(3, "empty", [](engine::Runtime&) {});
  rt->LoadSceneNow(3);
  // a (persistent) and its child b stay; c came from a's subtree and stays too.
  EXPECT_NE(rt->Find("b"), nullptr);
  EXPECT_NE(rt->Find("c"), nullptr);
  delete rt;  // must not destroy anything twice
  EXPECT_EQ(g_liveMarkers, before);
}

namespace {
struct CountingWatcher final : engine::TransformWatcher {
  int heard = 0;
  void TransformChanged() override { ++heard; }
};
}  // namespace

// A watched transform hears every change that moves it in the world (its own,
// an ancestor's, a re-parenting) and its object's layer changes, and nothing
// else: not a sibling's or a cousin's move, not an old parent's after it left,
// not a value written again, not after the watcher is taken off.
TEST(TransformTest, AWatcherHearsWhatMovesItsTransformAndNothingElse) {
  struct Fixture {
    engine::Runtime rt;
    engine::GameObject* root = rt.CreateObject("root");
    engine::GameObject* mid = rt.CreateObject("mid", root);
    engine::GameObject* watched = rt.CreateObject("watched", mid);
    engine::GameObject* sibling = rt.CreateObject("sibling", mid);
    engine::GameObject* other = rt.CreateObject("other");
    CountingWatcher watcher;
    Fixture() { watched->transform().SetWatcher(&watcher); }
  };
  struct Case {
    const char* name;
    std::function<void(Fixture&)> change;
    int heard;
  };
  const Case cases[] = {
      {"moved itself", [](Fixture& f) { f.watched->transform().SetLocalPosition({1, 0, 0}); }, 1},
      {"pose written in one go", [](Fixture& f) { f.watched->transform().SetPositionAndRotation({1, 2, 3}, Transform::EulerToQuat({0, 30, 0})); }, 1},
      {"grandparent turned", [](Fixture& f) { f.root->transform().SetEulerAngles({0, 45, 0}); }, 1},
      {"parent scaled", [](Fixture& f) { f.mid->transform().SetLocalScale({2, 2, 2}); }, 1},
      {"sibling moved", [](Fixture& f) { f.sibling->transform().SetLocalPosition({1, 0, 0}); }, 0},
      {"unrelated root moved", [](Fixture& f) { f.other->transform().SetLocalPosition({1, 0, 0}); }, 0},
      {"same value written again", [](Fixture& f) { f.watched->transform().SetLocalPosition({0, 0, 0}); }, 0},
      {"layer changed", [](Fixture& f) { f.watched->SetLayer(3); }, 1},
      {"same layer set", [](Fixture& f) { f.watched->SetLayer(0); }, 0},
      {"parent's layer changed", [](Fixture& f) { f.mid->SetLayer(3); }, 0},
      {"watcher taken off, then moved",
       [](Fixture& f) {
         f.watched->transform().SetWatcher(nullptr);
         f.watched->transform().SetLocalPosition({1, 0, 0});
         f.root->transform().SetLocalPosition({1, 0, 0});
       },
       0},
      {"re-parented, then the old and the new parent moved",
       [](Fixture& f) {
         f.watched->transform().SetParent(&f.other->transform(), false);
         const int reparented = f.watcher.heard;
         EXPECT_GE(reparented, 1) << "re-parenting moves it";
         f.root->transform().SetLocalPosition({5, 0, 0});
         f.mid->transform().SetLocalPosition({5, 0, 0});
         EXPECT_EQ(f.watcher.heard, reparented) << "an old ancestor still told it";
         f.watcher.heard = 0;
         f.other->transform().SetLocalPosition({5, 0, 0});
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.change(f);
    EXPECT_EQ(f.watcher.heard, c.heard);
  }
}
