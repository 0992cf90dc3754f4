// The hub's camera rig on a bare runtime: panning by drag within the clamp
// rectangle, zooming by pinch and scroll within MinZoom..MaxZoom, the slider.
#include <gtest/gtest.h>

#include "Gameplay/CameraControlMovement.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace {

class CameraControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt_.SetService<engine::Input>(&input_);
    engine::GameObject* rig = rt_.CreateObject("CameraRig");
    camera_ = rig->AddComponent<engine::Camera>();
    camera_->SetFieldOfView(55);
    control_ = rig->AddComponent<CameraControlMovement>();
    control_->virtualCamera = camera_;
    control_->xClampLeft = -5;
    control_->xClampRight = 5;
    control_->yClampBottom = -4;
    control_->yClampTop = 4;
    Frame();  // Start
  }
  // The input fed before it is seen by this frame.
  void Frame() {
    rt_.Tick(1.0f / 60.0f);
    input_.BeginFrame();
  }
  glm::vec3 Rig() const { return camera_->transform().position(); }

  engine::Runtime rt_;
  engine::Input input_;
  engine::Camera* camera_ = nullptr;
  CameraControlMovement* control_ = nullptr;
};

TEST_F(CameraControlTest, TheSceneFollowsTheFingerAndThePressMovesNothing) {
  input_.PointerDown({500, 500});
  Frame();
  EXPECT_EQ(Rig(), glm::vec3(0));
  input_.PointerMove({540, 460});
  Frame();
  // 0.025 units a pixel, against the finger: x - 40 * 0.025, z + 40 * 0.025.
  EXPECT_NEAR(Rig().x, -1.0f, 1e-5f);
  EXPECT_NEAR(Rig().z, 1.0f, 1e-5f);
  EXPECT_EQ(Rig().y, 0.0f);
}

TEST_F(CameraControlTest, APanPastTheEdgeStopsThereWithNothingOwed) {
  input_.PointerDown({500, 500});
  Frame();
  input_.PointerMove({500 - 1000, 500});  // 25 units to the right
  Frame();
  EXPECT_FLOAT_EQ(Rig().x, control_->xClampRight);
  // Back by 40 px: away from the edge at once, not after paying back 20 units.
  input_.PointerMove({500 - 960, 500});
  Frame();
  EXPECT_NEAR(Rig().x, control_->xClampRight - 1.0f, 1e-5f);
  input_.PointerMove({500 - 960, 500 + 2000});
  Frame();
  EXPECT_FLOAT_EQ(Rig().z, control_->yClampBottom);
}

TEST_F(CameraControlTest, TheReleaseFrameNeverMovesTheRig) {
  input_.PointerDown({500, 500});
  Frame();
  input_.PointerMove({520, 500});
  Frame();
  const glm::vec3 before = Rig();
  input_.PointerMove({1000, 100});
  input_.PointerUp({1000, 100});
  Frame();
  EXPECT_EQ(Rig(), before);
  input_.PointerMove({200, 900});
  Frame();
  EXPECT_EQ(Rig(), before);  // no drag after the release
}

TEST_F(CameraControlTest, ScrollAndPinchZoomWithinTheRange) {
  struct Case {
    const char* name;
    float wheel;
    float expected;
  };
  // 25 x 0.5 = 12.5 degrees per scroll unit, from 55.
  for (const Case& c : {Case{"in a little", 1, 42.5f}, Case{"in far", 10, 40}, Case{"out a little", -1, 67.5f},
                        Case{"out far", -10, 70}, Case{"none", 0, 55}}) {
    SCOPED_TRACE(c.name);
    camera_->SetFieldOfView(55);
    input_.Wheel(c.wheel);
    Frame();
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), c.expected);
  }
  // A pinch: fingers 200 px apart, then spread or closed.
  struct Pinch {
    const char* name;
    float spreadTo;
    float expected;
  };
  for (const Pinch& c : {Pinch{"spread a little", 220, 45}, Pinch{"spread far", 600, 40},
                         Pinch{"closed a little", 190, 60}, Pinch{"closed far", 10, 70}}) {
    SCOPED_TRACE(c.name);
    camera_->SetFieldOfView(55);
    input_.PointerDown({400, 800});
    input_.SecondaryDown({600, 800});
    Frame();
    input_.SecondaryMove({400 + c.spreadTo, 800});
    Frame();
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), c.expected);
    input_.SecondaryUp();
    input_.PointerUp({400, 800});
    Frame();
  }
}

TEST_F(CameraControlTest, AnOrthographicLensZoomsItsSize) {
  camera_->SetOrthographic(true);
  camera_->SetOrthographicSize(50);
  input_.Wheel(1);
  Frame();
  EXPECT_FLOAT_EQ(camera_->orthographicSize(), 40);
  EXPECT_FLOAT_EQ(camera_->fieldOfView(), 55);
}

TEST_F(CameraControlTest, WithoutPinchZoomNeitherPinchNorDragDoesAnything) {
  control_->canPinchZoom = false;
  camera_->SetFieldOfView(80);  // outside the range: not even clamped
  input_.PointerDown({400, 800});
  input_.SecondaryDown({600, 800});
  input_.Wheel(3);
  Frame();
  input_.PointerMove({100, 800});
  input_.SecondaryMove({900, 800});
  Frame();
  EXPECT_EQ(Rig(), glm::vec3(0));
  EXPECT_FLOAT_EQ(camera_->fieldOfView(), 80);
}

TEST_F(CameraControlTest, TheSliderReadsOneMinusTheZoomShare) {
  auto* slider = rt_.CreateObject("zoomSlider")->AddComponent<engine::ui::Slider>();
  control_->zoomSlider = slider;
  struct Case {
    float fov, min, max, value;
  };
  for (const Case& c : {Case{40, 40, 70, 1}, Case{70, 40, 70, 0}, Case{55, 40, 70, 0.5f}, Case{50, 50, 50, 1}}) {
    SCOPED_TRACE(c.fov);
    control_->MinZoom = c.min;
    control_->MaxZoom = c.max;
    camera_->SetFieldOfView(c.fov);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), c.value);
  }
  // An orthographic lens zooms its size; the slider still reads the field of view.
  control_->MinZoom = 40;
  control_->MaxZoom = 70;
  camera_->SetOrthographic(true);
  camera_->SetOrthographicSize(45);
  camera_->SetFieldOfView(64);
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

}  // namespace
