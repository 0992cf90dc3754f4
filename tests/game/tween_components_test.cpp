// The tween components that screens and scene objects carry.
#include <gtest/gtest.h>

#include <cmath>

#include "Tweens/DoOnToggle.h"
#include "Tweens/MoveOnEnable.h"
#include "Tweens/MoveTween.h"
#include "Tweens/RotateOverTime.h"
#include "Tweens/ScaleOnEnable.h"
#include "Tweens/ScaleTween.h"
#include "Tweens/ScaleYoYoTween.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game_fixture.h"

using namespace Brenvo::Tweens;

// Each test starts with the game running and 0.1 s played, so its objects join a live runtime and
// advance as the test calls Run.
class TweenComponents : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Run(0.1);
  }
  // An object placed at `at`, inactive until the test has set its component.
  engine::GameObject* Object(const char* name, glm::vec3 at = {}) {
    engine::GameObject* go = host_->runtime().CreateObject(name);
    go->transform().SetLocalPosition(at);
    // Deactivating comes before the caller adds a component, so the first enable that component
    // sees is the test's own SetActive(true).
    go->SetActive(false);
    return go;
  }
};

// Re-enabled halfway, the move starts again from `from`; no second move runs
// beside the first, and it ends where the object was authored.
TEST_F(TweenComponents, MoveOnEnableRestartsFromItsStartWhenEnabledAgain) {
  engine::GameObject* panel = Object("panel", {0, 5, 0});
  auto* move = panel->AddComponent<MoveOnEnable>();
  move->from = {-10, 5, 0};
  move->duration = 1.0f;
  move->ease = engine::Ease::Linear;
  int completed = 0;
  move->OnComplete.Add([&] { ++completed; });
  panel->SetActive(true);
  // No frame has run yet: enabling alone must put the panel at `from`, or it would show for a
  // moment at its authored place.
  EXPECT_EQ(panel->transform().localPosition(), move->from);
  Run(0.5);
  const float halfway = panel->transform().localPosition().x;
  // Linear from -10 to 0 over one second gives -5 at half time; the wide margin leaves room for
  // whole frames.
  EXPECT_NEAR(halfway, -5.0f, 0.3f);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(panel->transform().localPosition(), move->from);
  Run(0.5);
  // Had the first move lived on, it would by now be a full second old and pulling the panel
  // towards x = 0.
  EXPECT_NEAR(panel->transform().localPosition().x, halfway, 1e-3f) << "one move, from the start again";
  Run(0.6);
  // 0.5 + 0.6 s outlasts the one-second move. The target must be the place held before the first
  // enable: at the second one the panel stood near x = -5, and taking that as the end would stop
  // it there.
  EXPECT_EQ(panel->transform().localPosition(), glm::vec3(0, 5, 0));
  // Disabling midway does not count as completion, so only the second run reports.
  EXPECT_EQ(completed, 1);
}

// The id goes by name alone: enabling the second "coin" stops the first
// one's scale where it had got to.
TEST_F(TweenComponents, SameNameScaleOnEnableObjectsCancelEachOther) {
  engine::GameObject* a = Object("coin");
  engine::GameObject* b = Object("coin", {3, 0, 0});
  for (engine::GameObject* go : {a, b}) {
    auto* s = go->AddComponent<ScaleOnEnable>();
    s->duration = 1.0f;
    s->ease = engine::Ease::Linear;
  }
  engine::GameObject* other = Object("gem");
  other->AddComponent<ScaleOnEnable>()->duration = 1.0f;
  a->SetActive(true);
  other->SetActive(true);
  Run(0.5);
  // Half of a linear second has brought the scale halfway to 1. The exact value is kept because
  // the later check wants no further change at all.
  const glm::vec3 reached = a->transform().localScale();
  EXPECT_NEAR(reached.x, 0.5f, 0.05f);
  b->SetActive(true);
  // Long enough for b's whole run, and for a to have reached 1 too if its scale were still going.
  Run(1.1);
  EXPECT_EQ(a->transform().localScale(), reached) << "cancelled, not completed";
  EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(other->transform().localScale(), glm::vec3(1.0f)) << "another name runs on";
}

TEST_F(TweenComponents, ScaleTweenPlainPunchAndLoop) {
  struct Case {
    const char* name;
    bool punch, loop;
    int completions;
    // Compared only for rows that complete; the looping row's -1 is a filler that is not checked.
    glm::vec3 endScale;
  };
  for (const Case c : {Case{"plain", false, false, 1, glm::vec3(2.0f)}, Case{"punch", true, false, 1, glm::vec3(1.0f)},
                       Case{"punchLoop", true, true, 0, glm::vec3(-1.0f)}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = Object(c.name);
    auto* scale = go->AddComponent<ScaleTween>();
    // Unlike the OnEnable components, this one is activated before its fields are set: the run
    // begins with DoScale, which must therefore come after them.
    go->SetActive(true);
    scale->duration = 0.4f;
    scale->punch = c.punch;
    scale->loop = c.loop;
    scale->from = glm::vec3(1.0f);
    // For a punch, `to` is the strength of the swing and not the end: the scale leaves 1 and must
    // come back to 1. A plain run ends at `to`, 2.
    scale->to = c.punch ? glm::vec3(0.3f) : glm::vec3(2.0f);
    int completed = 0;
    scale->OnComplete.Add([&] { ++completed; });
    scale->DoScale();
    Run(0.2);
    EXPECT_NE(go->transform().localScale(), glm::vec3(1.0f)) << "under way";
    // Several times the 0.4 s duration, so a loop that wrongly completed after some round would be
    // counted.
    Run(3.0);
    EXPECT_EQ(completed, c.completions);
    if (c.completions) {
      EXPECT_NEAR(glm::distance(go->transform().localScale(), c.endScale), 0.0f, 1e-4f);
    }
  }
}

TEST_F(TweenComponents, MoveTweenPingPongsUntilKilledAndAnIdReplacesItsRun) {
  engine::GameObject* go = Object("arrow", {0, 2, 0});
  auto* move = go->AddComponent<MoveTween>();
  go->SetActive(true);
  move->duration = 0.5f;
  move->ease = engine::Ease::Linear;
  move->loop = true;
  move->from = {0, 0, 0};
  move->DoMove();
  Run(0.75);  // on its way back
  // One leg takes 0.5 s, so 0.75 s is halfway through the second leg: y = 1, between 0 at `from`
  // and 2 where the arrow was placed.
  EXPECT_NEAR(go->transform().localPosition().y, 1.0f, 0.05f);
  move->Kill();
  const glm::vec3 stopped = go->transform().localPosition();
  Run(0.5);
  EXPECT_EQ(go->transform().localPosition(), stopped);

  bool done = false;
  move->DoMove(0.3f, 0.2f, engine::Ease::Linear, false, {4, 0, 0}, {8, 0, 0}, [&] { done = true; });
  // Started with no frame in between, so the first run is replaced before it has moved anything.
  move->DoMove(0.3f, 0.0f, engine::Ease::Linear, false, {0, 0, 0}, {0, 0, 1}, nullptr);
  // Longer than both times passed to the first call together (0.3 + 0.2), so its callback would
  // have fired had it survived.
  Run(0.6);
  EXPECT_FALSE(done) << "the first run was replaced";
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(0, 0, 1));
}

TEST_F(TweenComponents, YoYoPulseStartsAgainFromOneWhenReenabled) {
  engine::GameObject* go = Object("playButton");
  go->AddComponent<ScaleYoYoTween>()->ease = engine::Ease::Linear;
  go->SetActive(true);
  Run(0.6);
  EXPECT_NEAR(go->transform().localScale().x, 1.2f, 0.01f);
  Run(0.6);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.01f) << "a full cycle is 1.2 s";
  // 1.7 s in all, which is 0.5 s into the second cycle and well away from scale 1, so the exact 1
  // after re-enabling can only come from a restart.
  Run(0.5);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(1.0f));
  Run(0.3);
  // Half of the 0.6 s rise from 1 to 1.2 gives 1.1.
  EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.01f);
}

TEST_F(TweenComponents, RotateOverTimeTurnsAHundredDegreesASecond) {
  engine::GameObject* go = Object("spinner");
  go->AddComponent<RotateOverTime>();
  go->SetActive(true);
  Run(0.5);
  const glm::vec3 forward = go->transform().forward();
  // atan2(x, z) is the turn from +z towards +x: 100 degrees a second for 0.5 s makes 50.
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 50.0f, 0.5f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "about the up axis only";
}

TEST_F(TweenComponents, DoOnToggleRunsItsActionsOnEnableAndDisable) {
  engine::GameObject* go = Object("toggle");
  auto* toggle = go->AddComponent<Brenvo::Actions::DoOnToggle>();
  int on = 0, off = 0;
  // The callbacks hold references to these local counters, while the object belongs to the
  // fixture's runtime and outlives the test body.
  toggle->DoOnEnable.Add([&] { ++on; });
  toggle->DoOnDisable.Add([&] { ++off; });
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(on, 2);
  EXPECT_EQ(off, 1);
  go->SetActive(false);  // before the counters go out of scope
  EXPECT_EQ(off, 2);
}
