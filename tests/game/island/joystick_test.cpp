// The island as the game builds it: the joystick shows where the finger
// pressed, the knob leans with the input, and a press on the back button
// steers nothing.
#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "TaskSystem/Demo/JoystickView.h"
#include "TaskSystem/Demo/TopDownControl.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

using TaskSystem::Demo::TopDownControl;

namespace {

// Sends pointer presses through the whole started game and reads the outcome back from the scene:
// the ring's scale, the screen centres of ring and knob, and the control's input. Each pointer
// change is followed by a Frame, so the game takes it up before the next change or check.
class IslandJoystick : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start(2);
    Run(0.3);
    view = host_->runtime().FindObjectOfType<TaskSystem::Demo::JoystickView>();
    // A fatal failure here makes gtest skip the test body, so the tests use view unchecked.
    ASSERT_NE(view, nullptr);
  }
  bool Shown() const { return view->ring->transform().localScale().x > 0; }
  glm::vec2 Centre(engine::GameObject* go) { return engine::ui::RectTransform::Of(*go).ScreenCenter(); }

  TaskSystem::Demo::JoystickView* view = nullptr;
};

}  // namespace

TEST_F(IslandJoystick, RingAtThePressKnobLeansWithTheInputHiddenOnRelease) {
  EXPECT_FALSE(Shown());
  engine::Input& input = host_->input();
  input.PointerDown({300, 600});
  Frame();
  input.PointerMove({310, 600});
  Frame();
  ASSERT_TRUE(Shown());
  const glm::vec2 ring = Centre(view->ring);
  EXPECT_NEAR(ring.x, 300, 1.0f);
  EXPECT_NEAR(ring.y, 600, 1.0f);
  // The drag is 10 px of the 20 that make full input, so the input is 10 / 20 = 0.5.
  const glm::vec2 lean = Centre(view->knob) - ring;
  EXPECT_GT(lean.x, 0.4f * view->travel) << "half input: the knob halfway out";
  EXPECT_LT(lean.x, 0.6f * view->travel);
  EXPECT_NEAR(lean.y, 0, 1.0f);
  input.PointerMove({260, 640});  // farther than full input, up and left
  Frame();
  // The drag of (-40, 40) is about 57 px long and clamps to input 1, so the knob stops at travel.
  // The lean is diagonal, hence the length and not one axis.
  EXPECT_NEAR(glm::length(Centre(view->knob) - Centre(view->ring)), view->travel, 1.5f);
  EXPECT_NEAR(Centre(view->ring).x, 300, 1.0f) << "the origin stays where the press began";
  input.PointerUp({260, 640});
  Frame();
  EXPECT_FALSE(Shown());
}

TEST_F(IslandJoystick, APressOnTheBackButtonSteersNothing) {
  engine::GameObject* back = host_->runtime().Find("backBtn");
  ASSERT_NE(back, nullptr);
  const glm::vec2 at = engine::ui::RectTransform::Of(*back).ScreenCenter();
  engine::Input& input = host_->input();
  input.PointerDown(at);
  Frame();
  // 40 px is twice a full-input drag, so a press that did steer would show up as input 1.
  input.PointerMove(at + glm::vec2(0, -40));
  Frame();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(TopDownControl::Instance()->normalizedInputMagnitude, 0.0f);
  EXPECT_EQ(TopDownControl::Instance()->moveDirection, glm::vec3(0.0f));
}
