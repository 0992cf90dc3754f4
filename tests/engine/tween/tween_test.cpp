/*
 * Runs single tweens through 1/60 s frames and checks the values they write, the callbacks they
 * fire and the ways they end: by finishing, by a kill through id, target or handle, or with the
 * object or component they answer to. A tween is made by a factory call, adjusted by chained
 * setters and then advanced by the runtime's ticks. Values on the way are compared with a
 * tolerance, while landing points are mostly compared exactly. A small component with a colour
 * stands in for a renderer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenHandle;
using test::TweenFixture;

namespace {

// Compares each axis on its own, so a failure shows which one is off.
void ExpectVecNear(glm::vec3 a, glm::vec3 b, float eps, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

// A component with a colour, as a game's own renderer would be.
struct Tint : engine::Component {
  glm::vec4 color{0, 0, 0, 1};
};

}  // namespace

// This is how Color and Fade reach the colour of a Tint. It has to come before the first use that
// would instantiate the accessor for Tint, which is the check below. The unnamed namespace is
// closed around it because a specialisation has to sit in a namespace that encloses the template's
// own.
template <>
struct engine::TweenColorAccess<Tint> {
  static glm::vec4 Get(const Tint& t) { return t.color; }
  static void Set(Tint& t, const glm::vec4& c) { t.color = c; }
};

namespace {

// What a colour tween can be made on: only a component type with an accessor.
// Giving it a scene object (or a component without one) does not compile.
template <class T>
concept CanTweenColor = requires(T& t) { Tween::Color(t, glm::vec4(1.0f), 1.0f); };
static_assert(CanTweenColor<Tint>);
// The refusal has to come from the constraints on the declaration of Color. An error inside its
// body would stop the build instead of making the concept false.
static_assert(!CanTweenColor<engine::GameObject>);
static_assert(!CanTweenColor<engine::Component>);
template <class T>
concept CanTweenFill = requires(T& t) { Tween::Fill(t, 1.0f, 1.0f); };
// Having a colour accessor does not make a component fillable.
static_assert(!CanTweenFill<Tint>);

}  // namespace

TEST_F(TweenFixture, MoveFollowsItsEaseAndLandsExactly) {
  engine::Transform& t = NewObject();
  t.SetPosition({1, 0, 0});
  Tween::Move(t, {3, 0, 0}, 1.0f).SetEase(Ease::InQuad);
  Run(0.5f);
  // InQuad has covered 0.5 squared, a quarter of the way, at half time: 1 + 2 * 0.25 = 1.5.
  EXPECT_NEAR(t.position().x, 1.0f + 2.0f * 0.25f, 1e-4f);
  Run(0.5f);
  EXPECT_EQ(t.position(), glm::vec3(3, 0, 0));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, StartValuesAreReadWhenTheDelayEnds) {
  engine::Transform& t = NewObject();
  Tween::MoveLocal(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25f);
  t.SetLocalPosition({5, 0, 0});  // moved by someone else during the delay
  // The first 0.25 s uses up the delay and the next 0.5 s is half of the move. From 5 to 10 that
  // gives 7.5; a start value read at creation would have given 5.
  Run(0.25f + 0.5f);
  EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-3f);
}

// Settings that shape a punch. The cases include the limits of no vibrato and no elasticity, which
// still have to move and come back.
struct PunchCase {
  const char* name;
  int vibrato;
  float elasticity;
  Ease ease;
};

TEST_F(TweenFixture, PunchesReturnExactlyToWhereTheyStarted) {
  const PunchCase cases[] = {
      {"default", 10, 1.0f, Ease::OutQuad},
      {"merge", 7, 1.0f, Ease::InOutElastic},
      {"no vibrato", 0, 1.0f, Ease::OutQuad},
      {"stiff", 4, 0.0f, Ease::Linear},
  };
  for (const PunchCase& c : cases) {
    engine::Transform& t = NewObject(c.name);
    const glm::vec3 p0(0.3f, -1.7f, 2.9f), s0(0.15f), e0(10, 20, 30);
    t.SetLocalPosition(p0);
    t.SetLocalScale(s0);
    t.SetLocalEulerAngles(e0);
    // Read back after the Euler angles are set, so the last comparison is with the rotation as it
    // was stored and can be exact.
    const glm::quat q0 = t.localRotation();
    Tween::PunchPosition(t, {0, 0, 0.5f}, 0.6f, c.vibrato, c.elasticity).SetEase(c.ease);
    Tween::PunchScale(t, glm::vec3(0.3f), 0.4f, c.vibrato, c.elasticity).SetEase(c.ease);
    Tween::PunchRotation(t, {0, 0, 25}, 0.5f, c.vibrato, c.elasticity).SetEase(c.ease);
    // Six frames, well inside the shortest punch of 0.4 s. The later 0.6 s brings the total to 0.7
    // s, past the longest one.
    Run(0.1f);
    EXPECT_NE(t.localPosition(), p0) << c.name;
    EXPECT_NE(t.localScale(), s0) << c.name;
    Run(0.6f);
    // Exact on purpose: an error left by each punch would add up on an object that is punched
    // again and again.
    EXPECT_EQ(t.localPosition(), p0) << c.name;
    EXPECT_EQ(t.localScale(), s0) << c.name;
    EXPECT_EQ(t.localRotation(), q0) << c.name;
  }
}

TEST_F(TweenFixture, PunchFirstSwingReachesTheFullStrengthThenSwingsBack) {
  engine::Transform& t = NewObject();
  // Three swings over 1 s last 1/6, 1/3 and 1/2 s: out to 1, back to -2/3, home.
  Tween::PunchPosition(t, {0, 1, 0}, 1.0f, 3, 1.0f).SetEase(Ease::Linear);
  Run(1.0f / 6.0f);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-4f);
  Run(1.0f / 3.0f);
  EXPECT_NEAR(t.localPosition().y, -2.0f / 3.0f, 1e-4f);
  // Half of the last swing, which runs from 0.5 s to 1 s, so the offset of -2/3 has shrunk to
  // -1/3.
  Run(0.25f);
  EXPECT_NEAR(t.localPosition().y, -1.0f / 3.0f, 1e-4f);
}

TEST_F(TweenFixture, YoyoLegOf06SecondsIsBackAtStartAfter12Seconds) {
  engine::Transform& t = NewObject();
  // A loop count of -1 repeats without end. Each leg takes 0.6 s, so a full cycle out and back
  // takes 1.2 s.
  Tween::Scale(t, glm::vec3(1.2f), 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  Run(0.6f);
  ExpectVecNear(t.localScale(), glm::vec3(1.2f), 1e-4f, "top of the pulse");
  // Half of the way back. InOutSine is at 0.5 there, which puts the scale midway between 1.2 and
  // 1.0.
  Run(0.3f);
  ExpectVecNear(t.localScale(), glm::vec3(1.1f), 1e-3f, "half way back");
  Run(0.3f);
  ExpectVecNear(t.localScale(), glm::vec3(1.0f), 1e-4f, "one cycle");
  // Five more cycles after the first. The tolerance is wider because the time has by now been
  // added up over 432 frames.
  Run(1.2f * 5);
  ExpectVecNear(t.localScale(), glm::vec3(1.0f), 1e-3f, "six cycles");
  EXPECT_EQ(tweens.ActiveCount(), 1u);  // endless
}

TEST_F(TweenFixture, RestartLoopsCountStepsAndCompleteOnce) {
  engine::Transform& t = NewObject();
  int steps = 0, completes = 0;
  Tween::MoveLocal(t, {1, 0, 0}, 0.25f)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  Run(0.4f);
  // 0.4 s is one loop of 0.25 s plus 0.15 s, and 0.15 / 0.25 = 0.6.
  EXPECT_NEAR(t.localPosition().x, 0.6f, 1e-3f);  // second loop restarted from 0
  Run(1.0f);
  // The last loop counts as a step too, so three loops give three steps but a single completion.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenFixture, KillByIdWithoutCompletingLeavesTheValueAndNeverTouchesItAgain) {
  engine::Transform& t = NewObject();
  bool completed = false;
  Tween::MoveLocal(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetId("boxMove").OnComplete([&] { completed = true; });
  Run(0.5f);
  EXPECT_EQ(tweens.KillById("boxMove"), 1);
  EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-3f);
  // A place the tween would not have put it, so a late write would show.
  t.SetLocalPosition({-1, 0, 0});
  Run(1.0f);
  EXPECT_EQ(t.localPosition(), glm::vec3(-1, 0, 0));
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, KillByIdWithCompletingJumpsToTheEndAndRunsOnComplete) {
  engine::Transform& t = NewObject();
  int completed = 0;
  Tween::MoveLocal(t, {10, 0, 0}, 1.0f).SetId("boxMove").OnComplete([&] { ++completed; });
  Tween::Scale(t, 3.0f, 1.0f).SetId("other");
  Run(0.25f);
  // The second argument asks for completion: the end value is set and OnComplete runs inside this
  // call, without waiting for a frame.
  EXPECT_EQ(tweens.KillById("boxMove", true), 1);
  EXPECT_EQ(t.localPosition(), glm::vec3(10, 0, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(tweens.IsTweeningId("other"));
  // Runs past the time at which the killed tween would have ended, to show that it does not
  // complete a second time.
  Run(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, KillByTargetStopsTransformAndPropertyTweensOfThatObjectOnly) {
  engine::Transform& a = NewObject("a");
  engine::Transform& b = NewObject("b");
  Tween::MoveLocal(a, {1, 0, 0}, 1.0f);
  Tween::Scale(a, 2.0f, 1.0f);
  float v = 0;
  // A value tween is made on the runtime and belongs to no object, so SetTarget is what lets the
  // kill below find it. With the move and the scale that makes three.
  Tween::ToFloat(runtime, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetTarget(&a.gameObject());
  Tween::MoveLocal(b, {1, 0, 0}, 1.0f);
  Run(0.1f);
  EXPECT_EQ(tweens.KillByTarget(a.gameObject()), 3);
  EXPECT_FALSE(tweens.IsTweening(a.gameObject()));
  EXPECT_TRUE(tweens.IsTweening(b.gameObject()));
}

TEST_F(TweenFixture, ATweenOnAComponentDrivesItAndEndsWithIt) {
  engine::GameObject& go = NewObject("tinted").gameObject();
  Tint& tint = *go.AddComponent<Tint>();
  Tween::Color(tint, {1, 0.5f, 0, 1}, 1.0f).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(tint.color.r, 0.5f, 1e-4f);
  Run(0.5f);
  EXPECT_NEAR(tint.color.g, 0.5f, 1e-5f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);

  // Killed by its component, not by the object that carries it.
  Tween::Fade(tint, 0.0f, 1.0f);
  EXPECT_TRUE(tweens.IsTweening(tint));
  // A tween made on a component answers to that component alone, so a kill aimed at its object
  // finds nothing.
  EXPECT_EQ(tweens.KillByTarget(go), 0);
  EXPECT_EQ(engine::Tween::KillByTarget(tint), 1);
  Run(0.5f);
  // The kill came before any frame had run, so alpha is still the 1 that the colour tween left.
  EXPECT_FLOAT_EQ(tint.color.a, 1.0f);

  // The component goes while its object stays: the tween ends quietly.
  int updates = 0;
  Tween::Fade(tint, 0.0f, 1.0f).OnUpdate([&] { ++updates; });
  Run(0.1f);
  runtime.Destroy(&tint);
  Run(0.1f);  // the frame of the destruction still updates, then nothing
  // Taken after the frame of the destruction, so the check below asks only that no update follows.
  const int atDeath = updates;
  Run(1.0f);
  EXPECT_EQ(updates, atDeath);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, ATransformTweenAnsweringToAComponentStillMovesItsObject) {
  engine::Transform& t = NewObject("mover");
  Tint& tint = *t.gameObject().AddComponent<Tint>();
  // Kills and liveness follow the component; the tween still acts on the
  // transform it was made for.
  Tween::MoveLocal(t, {2, 0, 0}, 1.0f).SetEase(Ease::Linear).SetTarget(&tint);
  Run(0.5f);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4f);
  // SetTarget replaces the object that the tween would otherwise answer to instead of adding a
  // second one.
  EXPECT_FALSE(tweens.IsTweening(t.gameObject()));
  EXPECT_EQ(tweens.KillByTarget(tint), 1);
  Run(0.5f);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenFixture, TweenOnDestroyedObjectEndsQuietly) {
  engine::Transform& t = NewObject();
  engine::GameObject* go = &t.gameObject();
  int callbacks = 0;
  Tween::Move(t, {0, 5, 0}, 1.0f)
      .OnUpdate([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; });
  // Still waiting out its delay when the object goes, so its OnStart must not run and its handle
  // has to become invalid.
  const TweenHandle later = Tween::Scale(t, 2.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++callbacks; });
  runtime.Destroy(go);
  engine::Log::StartCapture();
  Run(1.5f);
  engine::Log::StopCapture();
  // Ending with the object is ordinary, so it must not leave a message in the log.
  EXPECT_TRUE(engine::Log::Captured().empty());
  EXPECT_EQ(callbacks, 1);  // the update of the frame in which it was destroyed
  EXPECT_FALSE(later.IsValid());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeIsFrozen) {
  engine::Transform& scaled = NewObject("scaled");
  engine::Transform& real = NewObject("real");
  Tween::MoveLocal(scaled, {1, 0, 0}, 0.5f);
  Tween::MoveLocal(real, {1, 0, 0}, 0.5f).SetUnscaled();
  // Scaled time now stands still, while the unscaled tween goes on by the full length of each
  // frame.
  runtime.time().timeScale = 0;
  Run(1.0f);
  EXPECT_EQ(scaled.localPosition().x, 0.0f);
  EXPECT_EQ(real.localPosition().x, 1.0f);
}

TEST_F(TweenFixture, RotationModes) {
  // Beyond 360: two full turns in 1.2 s, 600 degrees a second.
  engine::Transform& spin = NewObject("spin");
  // As orientations 0 and 720 degrees are the same, so the end alone would prove nothing; the
  // readings on the way show the two turns.
  Tween::RotateLocal(spin, {0, 720, 0}, 1.2f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // Fast: from 90 to -90 about z passes through 0 (the wheel's arrow).
  engine::Transform& arrow = NewObject("arrow");
  arrow.SetLocalEulerAngles({0, 0, 90});
  Tween::RotateLocal(arrow, {0, 0, -90}, 1.2f).SetEase(Ease::Linear);
  // Relative add about the object's own axes, from any start.
  engine::Transform& add = NewObject("add");
  add.SetLocalEulerAngles({0, 30, 0});
  Tween::RotateLocal(add, {0, 360, 0}, 1.2f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);

  // 0.15 s at 600 degrees a second is 90 degrees, which turns forward from +z to +x.
  Run(0.15f);
  ExpectVecNear(spin.forward(), {1, 0, 0}, 1e-3f, "spin 90");
  Run(0.3f);
  ExpectVecNear(spin.forward(), {-1, 0, 0}, 1e-3f, "spin 270");
  // Now at 0.6 s, half time for all three: the spin has made one full turn, the arrow stands at 0,
  // and the added turn has gone from 30 to 210 degrees.
  Run(0.15f);
  ExpectVecNear(arrow.up(), {0, 1, 0}, 1e-3f, "arrow in the middle");
  ExpectVecNear(spin.forward(), {0, 0, 1}, 1e-3f, "spin 360");
  ExpectVecNear(add.forward(), engine::Transform::EulerToQuat({0, 210, 0}) * glm::vec3(0, 0, 1), 1e-3f, "add half");
  // At 0.75 s the spin is at 450 degrees, which looks the same as 90.
  Run(0.15f);
  ExpectVecNear(spin.forward(), {1, 0, 0}, 1e-3f, "spin 450");
  Run(0.45f);
  ExpectVecNear(spin.forward(), {0, 0, 1}, 1e-4f, "spin 720");
  ExpectVecNear(arrow.up(), {1, 0, 0}, 1e-4f, "arrow end");
  ExpectVecNear(add.forward(), engine::Transform::EulerToQuat({0, 30, 0}) * glm::vec3(0, 0, 1), 1e-4f, "add full turn");
}

TEST_F(TweenFixture, JumpArcsAboveTheLineAndLands) {
  engine::Transform& t = NewObject();
  // A height of 2 and two jumps in 1 s, so each jump lasts 0.5 s and covers 2 of the 4 units. Its
  // top comes after 0.25 s, at x = 1.
  Tween::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Run(0.25f);
  ExpectVecNear(t.position(), {1, 2, 0}, 1e-3f, "top of the first jump");
  Run(0.25f);
  ExpectVecNear(t.position(), {2, 0, 0}, 1e-3f, "between jumps");
  Run(0.5f);
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 0));
}

TEST_F(TweenFixture, ValueTweensReadTheGetterAtStartAndRoundIntegers) {
  int shown = -1;
  std::vector<int> steps;
  // The getter keeps returning 950 whatever the setter receives, so the count has to work from the
  // value read at its start.
  Tween::ToInt(runtime, [] { return 950; }, [&](int v) { shown = v; steps.push_back(v); }, 1200, 1.0f);
  glm::vec3 point(0.0f);
  Tween::ToVec3(runtime, [&] { return point; }, [&](glm::vec3 p) { point = p; }, {2, 4, 6}, 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  ExpectVecNear(point, {1, 2, 3}, 1e-3f);
  Run(0.75f);
  EXPECT_EQ(shown, 1200);
  // No step falls below the start, and the sorted check after it shows that rounding never makes
  // the count go back.
  EXPECT_EQ(steps.front() >= 950, true);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

TEST_F(TweenFixture, ZeroDurationSetsTheEndAtTheNextUpdate) {
  float fill = 0.7f;
  // A zero duration gives no fraction of time to ease by. One tick still has to bring exactly the
  // end value, whatever the curve.
  Tween::ToFloat(runtime, [&] { return fill; }, [&](float f) { fill = f; }, 0.0f, 0.0f).SetEase(Ease::OutExpo);
  runtime.Tick(kFrame);
  EXPECT_EQ(fill, 0.0f);
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweens) {
  engine::Transform& t = NewObject();
  // Declared ahead of the tween so that the callback can refer to it. The callback first runs in a
  // later tick, when the handle has been assigned.
  TweenHandle self;
  int restarted = 0;
  self = Tween::MoveLocal(t, {1, 0, 0}, 0.5f).OnUpdate([&] {
    self.Kill();  // killing itself from inside its own callback
    // Adds a tween while the system is in the middle of updating. It completes once, because the
    // killed tween gets no further update that would make another.
    Tween::MoveLocal(t, {0, 2, 0}, 0.5f).OnComplete([&] { ++restarted; });
  });
  Run(1.0f);
  EXPECT_FALSE(self.IsValid());
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(t.localPosition().y, 2.0f);
}

TEST_F(TweenFixture, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  Tween::DelayedCall(runtime, 0.5f, [&] { ++calls; });
  // 27 of the 30 frames of the delay, so the call is still due; the next 6 frames go past it.
  Run(0.45f);
  EXPECT_EQ(calls, 0);
  Run(0.1f);
  EXPECT_EQ(calls, 1);
  Run(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, RecordsAreReusedOnceThePoolHasGrown) {
  engine::Transform& t = NewObject();
  for (int round = 0; round < 3; ++round) {
    // All 300 are alive at once and end within the 0.2 s that follows, which frees their records
    // before the next round.
    for (int i = 0; i < 300; ++i) Tween::MoveLocal(t, {1, 0, 0}, 0.1f);
    Run(0.2f);
  }
  const std::size_t pool = tweens.PoolSize();
  for (int i = 0; i < 300; ++i) Tween::MoveLocal(t, {1, 0, 0}, 0.1f);
  Run(0.2f);
  // A fourth round of the same size has to fit into the records that already exist.
  EXPECT_EQ(tweens.PoolSize(), pool);
}
