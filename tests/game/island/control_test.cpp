// The character's control: the joystick's input, its heading from the
// camera's yaw, the forces in the physics step, slowing and sleeping.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TaskSystem/Demo/TopDownControl.h"
#include "TaskSystem/PlayerFollower.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "island_fixture.h"

using TaskSystem::Demo::TopDownControl;

namespace {

class IslandControl : public test::IslandFixture {
 protected:
  // A camera at `yaw` degrees, a floor, and the character on it with its
  // body, an animator that knows "MovementSpeed", and the control.
  void Build(float yaw) {
    engine::GameObject* cam = rt.CreateObject("camera");
    cam->transform().SetEulerAngles({50, yaw, 0});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* floor = rt.CreateObject("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(200, 1, 200));
    character = rt.CreateObject("character");
    character->transform().SetPosition({0, 1, 0});
    body = character->AddComponent<engine::Rigidbody>();
    body->SetMass(80);
    body->SetDrag(5);
    body->SetConstraints(engine::kFreezeRotation);
    character->AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 2, 0.8f));
    animator = character->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"MovementSpeed", engine::AnimatorParameterKind::Float, 0});
    controller->layers.push_back({"Base", 1, "", {{"Idle", nullptr, "", {}, 1}}, {}});
    animator->SetController(controller);
    control = character->AddComponent<TopDownControl>();
    Frame();
  }
  void Press(glm::vec2 at) {
    input.PointerDown(at);
    Frame();
  }
  void Drag(glm::vec2 to) {
    input.PointerMove(to);
    Frame();
  }
  void Release() {
    input.PointerUp(input.pointer().position);
    Frame();
  }

  engine::GameObject* character = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Animator* animator = nullptr;
  TopDownControl* control = nullptr;
};

}  // namespace

// The input is the drag from where the press began over maxMagnitude (20),
// clamped to 1; the origin does not follow the finger, so coming back
// towards it lowers the input again. The animator hears the same value.
TEST_F(IslandControl, DragLengthOverTwentyPixelsIsTheInputAndTheOriginStaysPut) {
  Build(0);
  Press({540, 900});
  EXPECT_EQ(control->normalizedInputMagnitude, 0.0f) << "nothing moves on the press frame";
  struct Case {
    glm::vec2 at;
    float input;
  };
  for (const Case& c : {Case{{550, 900}, 0.5f}, Case{{540, 920}, 1.0f}, Case{{580, 930}, 1.0f},
                        Case{{534, 908}, 0.5f}, Case{{545, 900}, 0.25f}}) {
    SCOPED_TRACE(c.at.x);
    Drag(c.at);
    EXPECT_NEAR(control->normalizedInputMagnitude, c.input, 1e-5f);
    EXPECT_NEAR(animator->GetFloat("MovementSpeed"), c.input, 1e-5f);
    EXPECT_EQ(control->hitDownPosition, glm::vec3(540, 900, 0));
    EXPECT_LE(glm::length(control->offset), control->maxMagnitude + 1e-4f);
  }
  Release();
  EXPECT_EQ(control->normalizedInputMagnitude, 0.0f);
  EXPECT_EQ(control->moveDirection, glm::vec3(0.0f));
  EXPECT_EQ(animator->GetFloat("MovementSpeed"), 0.0f);
}

// The heading is the drag's angle plus the camera's yaw: up the screen runs
// the way the camera looks, right turns the heading clockwise. With the
// camera yawed 90 degrees, dragging up runs along world +x, and the body,
// pushed in the physics step, really goes that way and turns to face it.
TEST_F(IslandControl, HeadingFollowsTheCameraYawAndTheBodyRunsThatWay) {
  struct Case {
    float yaw;
    glm::vec2 drag;
    glm::vec3 heading;
  };
  for (const Case& c : {Case{0, {0, 30}, {0, 0, 1}}, Case{0, {30, 0}, {1, 0, 0}}, Case{90, {0, 30}, {1, 0, 0}},
                        Case{90, {30, 0}, {0, 0, -1}}, Case{-90, {0, -30}, {1, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " drag " << c.drag.x << "," << c.drag.y);
    const glm::vec3 d = TopDownControl::DirectionOf(TopDownControl::HeadingOf(c.drag, c.yaw));
    EXPECT_NEAR(d.x, c.heading.x, 1e-5f);
    EXPECT_NEAR(d.z, c.heading.z, 1e-5f);
  }

  Build(90);
  Press({540, 900});
  Drag({540, 940});
  Run(1.0);
  const glm::vec3 v = body->velocity();
  EXPECT_GT(v.x, 1.0f);
  EXPECT_NEAR(v.z, 0.0f, 0.05f * v.x);
  EXPECT_GT(character->transform().position().x, 0.5f);
  const glm::vec3 facing = character->transform().forward();
  EXPECT_GT(facing.x, 0.99f) << "turned to its heading";
  Release();
  const glm::vec3 released = body->velocity();
  Run(1.0);
  EXPECT_LT(glm::length(body->velocity()), 0.1f * glm::length(released)) << "no force once released: it coasts to rest";
}

// While a tool is out the force scale is 0.75 of normal, a second tool does
// not slow it further, and putting the tool away restores the value it had
// at creation. Asleep, the control takes no input and pushes nothing.
TEST_F(IslandControl, SlowFastAndSleepJoin) {
  Build(0);
  const float full = control->maxSpeed;
  control->Slow();
  EXPECT_FLOAT_EQ(control->maxSpeed, 0.75f * full);
  control->Slow();
  EXPECT_FLOAT_EQ(control->maxSpeed, 0.75f * full);
  control->Fast();
  EXPECT_FLOAT_EQ(control->maxSpeed, full);
  control->Fast();
  EXPECT_FLOAT_EQ(control->maxSpeed, full);

  Press({540, 900});
  Drag({540, 940});
  control->Sleep();
  Run(1.0);
  EXPECT_LT(glm::length(body->velocity()), 0.01f);
  EXPECT_EQ(animator->GetFloat("MovementSpeed"), 0.0f) << "the run stops with the input";
  control->Join();
  Drag({540, 960});
  EXPECT_EQ(control->normalizedInputMagnitude, 0.0f) << "a drag that began before the sleep does not steer";
  Release();
  Press({540, 900});
  Drag({540, 920});
  EXPECT_EQ(control->normalizedInputMagnitude, 1.0f);
}

// The follow camera keeps its offset and covers its share of the way per frame.
TEST_F(IslandControl, FollowerCoversItsShareOfTheWayEachFrame) {
  engine::GameObject* target = rt.CreateObject("target");
  engine::GameObject* cam = rt.CreateObject("follow");
  cam->transform().SetPosition({0, 10, -8});
  auto* follower = cam->AddComponent<PlayerFollower>();
  follower->targetTransform = target;
  Frame();
  EXPECT_EQ(follower->offset, glm::vec3(0, 10, -8));
  target->transform().SetPosition({8, 0, 0});
  Frame();
  EXPECT_NEAR(cam->transform().position().x, 1.0f, 1e-5f);
  Frame();
  EXPECT_NEAR(cam->transform().position().x, 1.0f + 7.0f * 0.125f, 1e-5f);
  EXPECT_NEAR(cam->transform().position().y, 10.0f, 1e-5f);
}
