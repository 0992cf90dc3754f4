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

// Stopping an owner's routines and calls finds exactly that owner's, also
// after the lists were tidied (other routines and calls ended meanwhile) and
// with owners far apart in the object list; everyone else's run on.
TEST(Routines, StoppingByOwnerEndsThatOwnersOnlyAfterTheListsWereTidied) {
  enum class End { Deactivate, NewIdentity, CancelCalls };
  for (End end : {End::Deactivate, End::NewIdentity, End::CancelCalls}) {
    SCOPED_TRACE(static_cast<int>(end));
    Runtime rt;
    std::vector<Host*> hosts;
    for (int i = 0; i < 150; ++i) {
      GameObject* go = rt.CreateObject("h");
      // Spread the owners over the object list, with idle objects between.
      for (int k = 0; k < i % 3; ++k) rt.CreateObject("idle");
      hosts.push_back(go->AddComponent<Host>());
    }
    // Even hosts own a routine, odd ones a delayed call.
    std::vector<int> values(hosts.size(), 0);
    for (std::size_t i = 0; i < hosts.size(); ++i) {
      if (i % 2 == 0) {
        hosts[i]->StartRoutine(SetAfter(1.0f, &values[i], 1));
      } else {
        hosts[i]->Invoke("Ping", 1.0f);
      }
    }
    auto stop = [&](std::size_t i) {
      switch (end) {
        case End::Deactivate: hosts[i]->gameObject().SetActive(false); break;
        case End::NewIdentity: rt.ReissueIdentity(hosts[i]->gameObject()); break;
        case End::CancelCalls: hosts[i]->CancelInvoke(); break;
      }
    };
    // Some at once, the others once the short ones below have ended and
    // the lists were tidied.
    for (std::size_t i = 0; i < hosts.size(); i += 11) stop(i);
    int shortValue = 0;
    Host* other = rt.CreateObject("other")->AddComponent<Host>();
    other->StartRoutine(SetAfter(0.1f, &shortValue, 1));
    other->Invoke("Ping", 0.1f);
    RunFor(rt, 0.3f);
    ASSERT_EQ(shortValue, 1);
    ASSERT_EQ(other->calls, 1);

    for (std::size_t i = 0; i < hosts.size(); i += 7) stop(i);
    RunFor(rt, 1.0f);
    for (std::size_t i = 0; i < hosts.size(); ++i) {
      const bool stopped = i % 7 == 0 || i % 11 == 0;
      // Deactivation stops routines, not delayed calls; cancelling the
      // reverse; a new identity both.
      if (i % 2 == 0) {
        EXPECT_EQ(values[i], stopped && end != End::CancelCalls ? 0 : 1) << i;
      } else {
        EXPECT_EQ(hosts[i]->calls, stopped && end != End::Deactivate ? 0 : 1) << i;
      }
    }
  }
}
