/*
 * Drives a Runtime frame by frame and compares the callbacks that Recorder components write to a
 * journal with the expected order. Creating, activating and destroying objects happens between
 * ticks or inside an Update, which shows what takes effect at once and what waits for the frame.
 * Journals are declared before the Runtime, so they are still there when its teardown makes
 * components write to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "recorder.h"

using engine::GameObject;
using engine::Handle;
using engine::Runtime;
using test::Recorder;
using ::testing::ElementsAre;

namespace {
// Shorter than the 0.02 s physics step, so one such tick from a fresh runtime does not complete a
// fixed step.
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Lifecycle, OrderWithinFirstFramesAndDeferredDestroy) {
  std::vector<std::string> j;
  Runtime rt;
  GameObject* go = rt.CreateObject("a");
  go->AddComponent<Recorder>(j, "a", engine::kUpdate | engine::kLateUpdate | engine::kFixedUpdate);
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
  j.clear();
  rt.Tick(0.02f);  // exactly one physics step
  EXPECT_THAT(j, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  j.clear();
  Handle<GameObject> h(go);
  // Only marks the object: the next tick still runs its Update and LateUpdate, then OnDisable and
  // OnDestroy, and only then does the handle read empty.
  rt.Destroy(go);
  EXPECT_TRUE(h);  // still there until the end of the frame
  rt.Tick(0.01f);  // half a step: no fixed update this frame
  EXPECT_THAT(j, ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(h);
  EXPECT_EQ(h.Get(), nullptr);
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  std::vector<std::string> j;
  struct Spawner : engine::Component {
    std::vector<std::string>& j;
    bool done = false;
    explicit Spawner(std::vector<std::string>& journal) : j(journal) { WantsUpdates(engine::kUpdate); }
    // The done flag limits this to one child; without it each frame would add another and the
    // journal would not match.
    void Update() override {
      if (done) return;
      done = true;
      runtime().CreateObject("child")->AddComponent<Recorder>(j, "b");
    }
  };
  Runtime rt;
  rt.CreateObject("spawner")->AddComponent<Spawner>(j);
  rt.Tick(kFrame);
  // Awake and OnEnable come from within AddComponent, while Start and the first Update wait for
  // the next tick.
  EXPECT_THAT(j, ElementsAre("b.Awake", "b.OnEnable"));
  rt.Tick(kFrame);
  EXPECT_THAT(j, ElementsAre("b.Awake", "b.OnEnable", "b.Start", "b.Update"));
}

// Asking for updates (or no more) between enabling and the first frame keeps
// the start that is owed, and the new phases run from then on.
TEST(Lifecycle, ChangingUpdatesBeforeTheFirstFrameStillStarts) {
  // Re-exports WantsUpdates as a public member so the test can call it from outside the component.
  struct Switcher : Recorder {
    using Recorder::Recorder;
    using Recorder::WantsUpdates;
  };
  std::vector<std::string> j;
  Runtime rt;
  GameObject* go = rt.CreateObject("a");
  auto* a = go->AddComponent<Switcher>(j, "a", engine::kNoUpdates);
  a->WantsUpdates(engine::kUpdate | engine::kLateUpdate);
  rt.Tick(kFrame);
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
  j.clear();
  // Start has already run, so with no phases requested the next tick leaves the journal empty.
  a->WantsUpdates(engine::kNoUpdates);
  rt.Tick(kFrame);
  EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, HierarchicalActivation) {
  std::vector<std::string> j, k;  // outlive the runtime: its teardown still writes to them
  Runtime rt;
  GameObject* parent = rt.CreateObject("p");
  GameObject* child = rt.CreateObject("c", parent);
  child->AddComponent<Recorder>(j, "c");
  // Turns the child off through its parent: activeInHierarchy becomes false while the child's own
  // flag stays true. The child gets OnDisable here, so clearing its own flag afterwards adds no
  // second one.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);
  parent->SetActive(true);  // child stays off: its own flag is off
  EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
  child->SetActive(true);
  EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));

  // A component added to an inactive object wakes only when it activates.
  GameObject* sleeper = rt.CreateObject("s");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(k, "s");
  EXPECT_TRUE(k.empty());
  sleeper->SetActive(true);
  EXPECT_THAT(k, ElementsAre("s.Awake", "s.OnEnable"));
}

TEST(Lifecycle, DestroyingParentDestroysChildrenAndHandlesReadEmpty) {
  std::vector<std::string> j;
  Runtime rt;
  // Compared as a difference, so the test does not depend on the runtime having no live objects of
  // its own.
  const auto before = rt.objects().LiveCount();
  GameObject* parent = rt.CreateObject("p");
  GameObject* child = rt.CreateObject("c", parent);
  auto* rec = child->AddComponent<Recorder>(j, "c");
  Handle<GameObject> hc(child);
  Handle<Recorder> hr(rec);
  rt.Destroy(parent);
  rt.Destroy(parent);  // twice is harmless
  // Destroying the parent takes the child and its component along; both handles empty and the live
  // count is back where it started.
  rt.Tick(kFrame);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_EQ(rt.objects().LiveCount(), before);
  // A new object may reuse the slot; the old handle must still read empty.
  GameObject* fresh = rt.CreateObject("fresh");
  EXPECT_FALSE(hc);
  EXPECT_NE(Handle<GameObject>(fresh).Get(), nullptr);
}

TEST(Lifecycle, SceneLoadKeepsPersistentObjects) {
  std::vector<std::string> j;
  Runtime rt;
  int builtGame = 0;
  rt.RegisterScene(0, "hub", [&](Runtime& r) { r.CreateObject("hubRoot"); });
  rt.RegisterScene(1, "game", [&](Runtime& r) {
    ++builtGame;
    GameObject* keeper = r.CreateObject("keeper");
    keeper->AddComponent<Recorder>(j, "k", engine::kNoUpdates);
    r.DontDestroyOnLoad(keeper);
    r.CreateObject("level");
  });
  // LoadSceneNow builds the scene before returning, while LoadScene only queues the change for the
  // coming tick.
  rt.LoadSceneNow(1);
  rt.LoadScene(0);
  EXPECT_NE(rt.Find("level"), nullptr);  // applied at the end of the frame
  rt.Tick(kFrame);
  EXPECT_EQ(rt.activeScene(), 0);
  EXPECT_EQ(rt.Find("level"), nullptr);
  EXPECT_NE(rt.Find("keeper"), nullptr);
  EXPECT_NE(rt.Find("hubRoot"), nullptr);
  rt.LoadScene(1);
  rt.Tick(kFrame);
  // The game scene was built twice, so there are two keepers by now; neither was destroyed by a
  // scene change.
  EXPECT_EQ(builtGame, 2);
  EXPECT_EQ(rt.Find("hubRoot"), nullptr);
  EXPECT_EQ(std::count(j.begin(), j.end(), "k.OnDestroy"), 0);
}

TEST(Lifecycle, QuitRunsHandlersOnce) {
  std::vector<std::string> j;
  Runtime rt;
  rt.CreateObject("a")->AddComponent<Recorder>(j, "a", engine::kNoUpdates);
  rt.Quit();
  rt.Tick(kFrame);
  // The tick after Quit and this direct call must together deliver OnApplicationQuit just once.
  rt.RunQuitHandlers();
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.OnApplicationQuit"), 1);
  EXPECT_TRUE(rt.HasQuit());
}

TEST(Lifecycle, TimeScaleAndFixedSteps) {
  std::vector<std::string> j;
  Runtime rt;
  rt.CreateObject("a")->AddComponent<Recorder>(j, "a", engine::kFixedUpdate);
  rt.Tick(0.1f);  // five fixed steps of 0.02 s
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 5);
  // With the scale at zero, 0.1 s of real time still adds to unscaledTime (0.2 in all), but time
  // stays at 0.1 and no fixed step runs.
  rt.time().timeScale = 0;
  rt.Tick(0.1f);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 5);
  EXPECT_NEAR(rt.time().unscaledTime, 0.2, 1e-6);
  EXPECT_NEAR(rt.time().time, 0.1, 1e-6);
}
