#include <gtest/gtest.h>

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"

using engine::GameObject;
using engine::Routine;
using engine::Runtime;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Host : engine::Component {
  int calls = 0;
  Host() { RegisterMethod("Ping", [this] { ++calls; }); }
};

Routine SetAfter(float seconds, int* out, int value) {
  co_await engine::WaitForSeconds{seconds};
  *out = value;
}

Routine Steps(std::vector<int>* out) {
  out->push_back(1);
  co_await engine::NextFrame{};
  out->push_back(2);
  co_await engine::WaitForSeconds{0};
  out->push_back(3);
}

void RunFor(Runtime& rt, float seconds) {
  for (float t = 0; t < seconds - 1e-6f; t += kFrame) rt.Tick(kFrame);
}
}  // namespace

TEST(Routines, FirstStepRunsAtOnceAndZeroWaitStillWaitsAFrame) {
  Runtime rt;
  Host* host = rt.CreateObject("h")->AddComponent<Host>();
  std::vector<int> steps;
  host->StartRoutine(Steps(&steps));
  EXPECT_EQ(steps, (std::vector<int>{1}));
  rt.Tick(kFrame);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  rt.Tick(kFrame);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

TEST(Routines, GameTimeWaitHonoursTimeScale) {
  Runtime rt;
  Host* host = rt.CreateObject("h")->AddComponent<Host>();
  int value = 0;
  host->StartRoutine(SetAfter(0.5f, &value, 7));
  rt.time().timeScale = 0;
  RunFor(rt, 2.0f);
  EXPECT_EQ(value, 0);  // frozen game time: never fires
  rt.time().timeScale = 1;
  RunFor(rt, 0.45f);
  EXPECT_EQ(value, 0);
  RunFor(rt, 0.1f);
  EXPECT_EQ(value, 7);
}

TEST(Routines, DeactivationStopsForGoodAndDestructionToo) {
  Runtime rt;
  GameObject* go = rt.CreateObject("h");
  Host* host = go->AddComponent<Host>();
  int value = 0;
  host->StartRoutine(SetAfter(0.2f, &value, 1));
  go->SetActive(false);
  go->SetActive(true);  // does not resume
  RunFor(rt, 0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(rt.scheduler().Count(), 0u);

  host->StartRoutine(SetAfter(0.2f, &value, 2));
  rt.Destroy(go);
  RunFor(rt, 0.5f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(rt.scheduler().Count(), 0u);
}

// The step that deactivates its own object runs on to its next wait, then
// the routine ends. Also when that step first started another routine (whose
// first step runs inside this one's): the inner start must not make the
// scheduler forget which routine is running and free this one mid-step.
TEST(Routines, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  for (bool startsAnother : {false, true}) {
    SCOPED_TRACE(startsAnother);
    Runtime rt;
    GameObject* go = rt.CreateObject("h");
    Host* host = go->AddComponent<Host>();
    int finishedStep = 0, after = 0;
    std::vector<int> inner;
    auto body = [](Host* self, bool nested, std::vector<int>* steps, int* finished, int* out) -> Routine {
      co_await engine::NextFrame{};
      if (nested) self->StartRoutine(Steps(steps));
      self->gameObject().SetActive(false);
      *finished = 1;  // the rest of this step still runs
      co_await engine::NextFrame{};
      *out = 1;  // must never run
    };
    host->StartRoutine(body(host, startsAnother, &inner, &finishedStep, &after));
    RunFor(rt, 0.1f);
    EXPECT_EQ(finishedStep, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(inner, startsAnother ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(rt.scheduler().Count(), 0u);
  }
}

TEST(Routines, AsyncRoutineOutlivesObjectsAndChecksHandles) {
  Runtime rt;
  GameObject* go = rt.CreateObject("target");
  engine::Handle<GameObject> h(go);
  bool sawEmpty = false;
  auto body = [](engine::Handle<GameObject> target, bool* out) -> Routine {
    co_await engine::WaitForSeconds{0.1f};
    *out = !target;
  };
  rt.StartAsync(body(h, &sawEmpty));
  rt.Destroy(go);
  RunFor(rt, 0.3f);
  EXPECT_TRUE(sawEmpty);
}

TEST(DelayedCalls, InvokeRepeatingAndCancel) {
  Runtime rt;
  Host* host = rt.CreateObject("h")->AddComponent<Host>();
  host->Invoke("Ping", 0.5f);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  RunFor(rt, 0.4f);
  EXPECT_EQ(host->calls, 0);
  RunFor(rt, 0.2f);
  EXPECT_EQ(host->calls, 1);
  EXPECT_FALSE(host->IsInvoking("Ping"));

  host->InvokeRepeating("Ping", 0.1f, 0.25f);
  RunFor(rt, 0.65f);  // at 0.1, 0.35, 0.6
  EXPECT_EQ(host->calls, 4);
  host->CancelInvoke("Ping");
  RunFor(rt, 1.0f);
  EXPECT_EQ(host->calls, 4);

  host->Invoke("NoSuchMethod", 0.1f);  // logged, nothing scheduled
  EXPECT_FALSE(host->IsInvoking("NoSuchMethod"));
}

TEST(DelayedCalls, DestroyedOwnerNeverCalled) {
  Runtime rt;
  GameObject* go = rt.CreateObject("h");
  Host* host = go->AddComponent<Host>();
  host->Invoke("Ping", 0.1f);
  rt.Destroy(go);
  RunFor(rt, 0.5f);
  EXPECT_EQ(rt.scheduler().InvokeCount(), 0u);
}
