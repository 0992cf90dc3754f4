// The animator on a small rig: a root with a body, an arm under it and a tool
// under the arm that no clip names. Clips use linear keys with round numbers so
// the expected poses can be read off the keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterKind;
using engine::KeyInterpolation;
using engine::Transform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr auto kLinear = KeyInterpolation::Linear;

// The part's x angle in (-180, 180].
float Pitch(const Transform& t) {
  const float x = Transform::QuatToEuler(t.localRotation()).x;
  return x > 180.0f ? x - 360.0f : x;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    root = runtime.CreateObject("Rig");
    body = &runtime.CreateObject("Body", root)->transform();
    arm = &runtime.CreateObject("Arm", &body->gameObject())->transform();
    tool = &runtime.CreateObject("Tool", &arm->gameObject())->transform();
    body->SetLocalPosition({0, 1, 0});
    arm->SetLocalEulerAngles({10, 0, 0});
  }

  // Idle holds the body at y 1, Run moves it from 1 to 3 over its 1 s; both
  // loop. "Swing" (layer 1) pitches the arm from 0 to -90 over 1 s and raises
  // "Hit" at 0.5 s.
  std::shared_ptr<AnimatorController> Controller(bool swingLoops = true) {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    idle->Position("Body", {{0, {0, 1, 0}}, {1, {0, 1, 0}}}, kLinear);
    auto run = std::make_shared<AnimationClip>("Run", 1.0f, true);
    run->Position("Body", {{0, {0, 1, 0}}, {1, {0, 3, 0}}}, kLinear);
    auto swing = std::make_shared<AnimationClip>("Swing", 1.0f, swingLoops);
    swing->Rotation("Arm", {{0, {0, 0, 0}}, {1, {-90, 0, 0}}}, kLinear).Event(0.5f, "Hit");
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"MovementSpeed", AnimatorParameterKind::Float, 0},
                     {"go", AnimatorParameterKind::Trigger, 0}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states.push_back({"Locomotion", nullptr, "MovementSpeed", {{idle, 0}, {run, 1}}, 1});
    base.states.push_back({"Run", run, {}, {}, 1});
    base.transitions.push_back({"Locomotion", "Run", "go", -1, 0});
    c->layers.push_back(base);
    engine::AnimatorLayer upper;
    upper.name = "Upper";
    upper.weight = 0;
    upper.states.push_back({"Empty", nullptr, {}, {}, 1});
    upper.states.push_back({"Swing", swing, {}, {}, 1});
    c->layers.push_back(upper);
    return c;
  }

  engine::Animator& Make(std::shared_ptr<AnimatorController> c) {
    animator = root->AddComponent<engine::Animator>();
    animator->SetController(std::move(c));
    animator->SetEventHandler([this](const engine::AnimationEvent& e) {
      events.push_back(std::string(e.name) + "@" + std::to_string(runtime.time().frameCount));
    });
    return *animator;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Tick(kFrame);
  }

  engine::Runtime runtime;
  engine::GameObject* root = nullptr;
  Transform* body = nullptr;
  Transform* arm = nullptr;
  Transform* tool = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, MovementSpeedBlendsIdleAndRunInOneTime) {
  engine::Animator& a = Make(Controller());
  struct Case {
    float speed;
    float bodyY;  // at a quarter of the stride
  } cases[] = {{0.0f, 1.0f}, {1.0f, 1.5f}, {0.5f, 1.25f}, {-1.0f, 1.0f}, {2.0f, 1.5f}};
  for (const Case& c : cases) {
    a.SetFloat("MovementSpeed", c.speed);
    a.Play("Locomotion", 0, 0.25f);
    a.Evaluate(0);
    EXPECT_NEAR(body->localPosition().y, c.bodyY, 1e-4f) << "speed " << c.speed;
  }
  // The arm, animated by no layer with weight, keeps its rest pose; the tool is never touched.
  EXPECT_NEAR(Pitch(*arm), 10.0f, 1e-3f);
  tool->SetLocalScale({0.5f, 0.5f, 0.5f});
  Frames(3);
  EXPECT_EQ(tool->localScale(), glm::vec3(0.5f));
}

TEST_F(AnimatorTest, UpperLayerOverridesItsPartsByItsWeight) {
  engine::Animator& a = Make(Controller(/*swingLoops=*/false));
  a.SetFloat("MovementSpeed", 1.0f);
  a.Play("Swing", 1, 0);
  for (float w : {0.0f, 0.6f, 1.0f}) {
    a.SetLayerWeight(1, w);
    a.Play("Swing", 1, 1.0f);  // the swing's end: arm at -90
    a.Play("Locomotion", 0, 0.5f);
    a.Evaluate(0);
    // Arm: from its rest 10 towards -90 by the weight (on the rotation's arc).
    EXPECT_NEAR(Pitch(*arm), 10.0f + (-100.0f) * w, 0.05f) << "weight " << w;
    // The body is not the upper layer's: the run's value stands at every weight.
    EXPECT_NEAR(body->localPosition().y, 2.0f, 1e-4f) << "weight " << w;
  }
  a.SetLayerWeight(1, 7.0f);
  EXPECT_EQ(a.GetLayerWeight(1), 1.0f);
  // The base layer counts in full whatever its weight says.
  a.SetLayerWeight(0, 0.0f);
  a.Evaluate(0);
  EXPECT_NEAR(body->localPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirFrame) {
  engine::Animator& a = Make(Controller());
  a.SetLayerWeight(1, 1.0f);
  a.Play("Swing", 1, 0);
  // 0.5 s into the swing lands in the 30th frame after Play (frames count from 1).
  const auto start = runtime.time().frameCount;
  Frames(29);
  EXPECT_TRUE(events.empty());
  Frames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "Hit@" + std::to_string(start + 30));
  // The next pass after the wrap at 60 frames: at 90, once.
  Frames(59);
  ASSERT_EQ(events.size(), 1u);
  Frames(1);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back(), "Hit@" + std::to_string(start + 90));
}

TEST_F(AnimatorTest, LongFramesStillRaiseEveryPassTheySkip) {
  engine::Animator& a = Make(Controller());
  a.SetLayerWeight(1, 1.0f);
  a.Play("Swing", 1, 0.4f);
  struct Step {
    float dt;
    int raised;  // events raised by this step
  } steps[] = {
      {0.05f, 0},  // 0.40 -> 0.45
      {0.10f, 1},  // -> 0.55: over the event
      {0.90f, 0},  // -> 1.45: over the wrap, short of the next pass's event
      {0.10f, 1},  // -> 1.55
      {2.20f, 2},  // -> 3.75: passes 2 and 3 in one step
      {0.0f, 0},
  };
  for (const Step& s : steps) {
    const std::size_t before = events.size();
    a.Evaluate(s.dt);
    EXPECT_EQ(events.size() - before, static_cast<std::size_t>(s.raised)) << "after a step of " << s.dt;
  }
}

TEST_F(AnimatorTest, OneShotStateHoldsItsEndAndRaisesItsEventOnce) {
  engine::Animator& a = Make(Controller(/*swingLoops=*/false));
  a.SetLayerWeight(1, 1.0f);
  a.Play("Swing", 1, 0);
  a.Evaluate(3.0f);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_NEAR(Pitch(*arm), -90.0f, 0.05f);
  a.Evaluate(3.0f);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_GT(a.NormalizedTime(1), 5.0f);
}

TEST_F(AnimatorTest, ALayerAtWeightZeroRaisesNoEvents) {
  engine::Animator& a = Make(Controller());
  a.Play("Swing", 1, 0);
  a.SetLayerWeight(1, 0.0f);
  a.Evaluate(2.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(Pitch(*arm), 10.0f, 1e-3f);  // and poses nothing
  a.SetLayerWeight(1, 0.6f);
  a.Evaluate(1.0f);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(AnimatorTest, PlayRestartsAStateAlreadyPlaying) {
  engine::Animator& a = Make(Controller());
  a.SetLayerWeight(1, 1.0f);
  a.Play("Swing", 1, 0);
  a.Evaluate(0.45f);
  EXPECT_TRUE(events.empty());
  a.Play("Swing", 1, 0);  // from the start again: the event is 0.5 s away, not 0.05 s
  EXPECT_EQ(a.NormalizedTime(1), 0.0f);
  a.Evaluate(0.45f);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(Pitch(*arm), -40.5f, 0.05f);
  a.Evaluate(0.06f);
  EXPECT_EQ(events.size(), 1u);
  // An event at a state's very start is raised when it starts.
  a.Play("Swing", 1, 0.5f);
  a.Evaluate(0.0f);
  EXPECT_EQ(events.size(), 2u);
  a.Evaluate(0.0f);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionTakesThem) {
  engine::Animator& a = Make(Controller());
  EXPECT_EQ(a.CurrentState(0), "Locomotion");
  a.SetTrigger("go");
  EXPECT_TRUE(a.IsTriggerSet("go"));
  Frames(1);
  EXPECT_EQ(a.CurrentState(0), "Run");
  EXPECT_FALSE(a.IsTriggerSet("go"));  // consumed
  // Run has no way out on "go": the trigger stays set until reset.
  a.SetTrigger("go");
  Frames(2);
  EXPECT_TRUE(a.IsTriggerSet("go"));
  a.ResetTrigger("go");
  EXPECT_FALSE(a.IsTriggerSet("go"));
  // Back on the state that listens, a trigger reset before does not count.
  a.Play("Locomotion");
  Frames(1);
  EXPECT_EQ(a.CurrentState(0), "Locomotion");
  // Names of the wrong kind, or of nothing, change nothing.
  a.SetTrigger("MovementSpeed");
  a.SetFloat("go", 3.0f);
  a.SetFloat("nothing", 3.0f);
  EXPECT_EQ(a.GetFloat("MovementSpeed"), 0.0f);
  EXPECT_FALSE(a.IsTriggerSet("MovementSpeed"));
}

TEST_F(AnimatorTest, ExitTimeTransitionFollowsAOneShot) {
  auto start = std::make_shared<AnimationClip>("Start", 3.0f, false);
  start->Position("Body", {{0, {0, 1, 0}}, {3, {0, 1, 0}}}, kLinear);
  auto drive = std::make_shared<AnimationClip>("Drive", 0.5f, true);
  drive->Position("Body", {{0, {0, 5, 0}}, {0.5f, {0, 5, 0}}}, kLinear).Event(0, "Wheel");
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"start", AnimatorParameterKind::Trigger, 0}};
  engine::AnimatorLayer base;
  base.states = {{"Idle", nullptr, {}, {}, 1}, {"Start", start, {}, {}, 1}, {"Drive", drive, {}, {}, 1}};
  base.transitions = {{"Idle", "Start", "start", -1, 0}, {"Start", "Drive", {}, 1.0f, 0}};
  c->layers.push_back(base);
  engine::Animator& a = Make(c);
  a.SetTrigger("start");
  Frames(1);
  EXPECT_EQ(a.CurrentState(), "Start");
  Frames(178);  // 179 frames: 2.983 s into the start
  EXPECT_EQ(a.CurrentState(), "Start");
  Frames(2);
  EXPECT_EQ(a.CurrentState(), "Drive");
  Frames(1);
  EXPECT_NEAR(body->localPosition().y, 5.0f, 1e-4f);
  EXPECT_EQ(events.size(), 1u);  // Drive's event at its start
}

TEST_F(AnimatorTest, CrossFadeMovesFromThePoseItLeaves) {
  engine::Animator& a = Make(Controller());
  a.Play("Locomotion", 0, 0.5f);
  a.Evaluate(0);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-4f);
  a.CrossFade("Run", 0.2f, 0);
  a.Evaluate(0.1f);  // Run at 0.1 s: y 1.2; half way from idle's 1
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_NEAR(body->localPosition().y, 1.1f, 1e-4f);
  a.Evaluate(0.1f);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_NEAR(body->localPosition().y, 1.4f, 1e-4f);
}

TEST_F(AnimatorTest, MissingPartsAndStatesAreToldAndHarmless) {
  auto clip = std::make_shared<AnimationClip>("Ghost", 1.0f, true);
  clip->Position("Nowhere", {{0, {0, 9, 0}}}).Position("Body/Arm", {{0, {0, 2, 0}}});
  auto c = std::make_shared<AnimatorController>();
  engine::AnimatorLayer base;
  base.states = {{"Ghost", clip, {}, {}, 1}};
  c->layers.push_back(base);
  engine::Log::StartCapture();
  engine::Animator& a = Make(c);
  a.Play("Nope", 0, 0);
  a.Play("Ghost", 5, 0);
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("'Nowhere'"), 1);
  EXPECT_EQ(engine::Log::CountCaptured("'Nope'"), 1);
  EXPECT_EQ(engine::Log::CountCaptured("no layer 5"), 1);
  Frames(2);
  EXPECT_EQ(arm->localPosition(), glm::vec3(0, 2, 0));  // the path walked Body, then its child Arm
  EXPECT_EQ(a.CurrentState(), "Ghost");
}

// A model lent out again by a pool gets new identities for its parts, and a
// part may be destroyed under a living animator.
TEST_F(AnimatorTest, PartsReissuedOrDestroyedUnderTheAnimator) {
  engine::Animator& a = Make(Controller());
  a.SetFloat("MovementSpeed", 1.0f);
  a.SetLayerWeight(1, 1.0f);
  a.Play("Swing", 1, 0);
  runtime.ReissueIdentity(*root);
  a.Play("Locomotion", 0, 0.5f);
  a.Evaluate(0);
  EXPECT_NEAR(body->localPosition().y, 2.0f, 1e-4f);  // found again
  runtime.Destroy(&arm->gameObject());
  Frames(2);  // the arm (and the tool under it) are gone at the end of the first
  a.Play("Locomotion", 0, 0.25f);
  a.Evaluate(0);
  EXPECT_NEAR(body->localPosition().y, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, SameInputsGiveTheSamePoseFrameForFrame) {
  engine::Animator& a = Make(Controller());
  engine::Runtime other;
  engine::GameObject* root2 = other.CreateObject("Rig");
  Transform& body2 = other.CreateObject("Body", root2)->transform();
  body2.SetLocalPosition({0, 1, 0});
  other.CreateObject("Arm", &body2.gameObject())->transform().SetLocalEulerAngles({10, 0, 0});
  auto* b = root2->AddComponent<engine::Animator>();
  b->SetController(Controller());
  for (int i = 0; i < 200; ++i) {
    const float speed = static_cast<float>(i % 37) / 36.0f;
    for (engine::Animator* x : {&a, b}) {
      x->SetFloat("MovementSpeed", speed);
      if (i == 50) {
        x->SetLayerWeight(1, 0.6f);
        x->Play("Swing", 1, 0);
      }
    }
    runtime.Tick(kFrame);
    other.Tick(kFrame);
    ASSERT_EQ(body->localPosition(), body2.localPosition()) << "frame " << i;
    ASSERT_EQ(arm->localRotation(), body2.GetChild(0)->localRotation()) << "frame " << i;
  }
}

}  // namespace

// A state with no clip (a waiting pose) holds every animated part at rest,
// also against game code that moved one; a fade out of it starts from rest,
// and a fade back into it ends at rest.
TEST_F(AnimatorTest, AStateWithNoClipHoldsThePartsAtRest) {
  auto run = std::make_shared<AnimationClip>("Run", 1.0f, true);
  run->Position("Body", {{0, {0, 1, 0}}, {1, {0, 3, 0}}}, kLinear)
      .Rotation("Arm", {{0, {40, 0, 0}}, {1, {40, 0, 0}}}, kLinear);
  auto c = std::make_shared<AnimatorController>();
  engine::AnimatorLayer base;
  base.name = "Base";
  base.states.push_back({"Wait", nullptr, {}, {}, 1});
  base.states.push_back({"Run", run, {}, {}, 1});
  c->layers.push_back(base);
  engine::Animator& a = Make(c);
  a.Evaluate(0.1f);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(Pitch(*arm), 10.0f, 1e-3f);
  const std::uint64_t still = body->hierarchyVersion();
  a.Evaluate(0.1f);
  EXPECT_EQ(body->hierarchyVersion(), still) << "holding the rest pose must not rewrite it";

  body->SetLocalPosition({0, 5, 0});
  arm->SetLocalEulerAngles({70, 0, 0});
  a.Evaluate(0.1f);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(Pitch(*arm), 10.0f, 1e-3f);

  a.CrossFade("Run", 0.2f, 0);
  a.Evaluate(0.1f);  // Run at 0.1 s: y 1.2, pitch 40; half way from rest
  EXPECT_NEAR(body->localPosition().y, 1.1f, 1e-4f);
  EXPECT_NEAR(Pitch(*arm), 25.0f, 0.5f);
  a.Evaluate(0.2f);
  a.CrossFade("Wait", 0.2f, 0);
  a.Evaluate(0.3f);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(Pitch(*arm), 10.0f, 1e-3f);
}
