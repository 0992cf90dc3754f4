// The game camera: fitted to every screen shape, following and shaking.
#include <gtest/gtest.h>

#include <cmath>

#include "Managers/CameraManager.h"
#include "Managers/CameraShake.h"
#include "Managers/GameManager.h"
#include "Managers/Offsets.h"
#include "Scenes/GameSceneDef.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game_fixture.h"

using Brenvo::Managers::CameraManager;

// Starts the whole game on a played save for the tests that need the real camera objects. The
// plain TEST below needs none of it, as the angle formula is static.
class Cameras : public test::GameFixture {
 protected:
  // The save is written before Start, and a fifth of a second is played before the manager is
  // looked up beside GameManager. The camera's target and mode are then whatever the started game
  // chose, so a test sets the ones it relies on.
  CameraManager& StartGame() {
    WritePlayedSave();
    Start();
    Run(0.2);
    auto* cameras = Brenvo::Managers::GameManager::Instance->gameObject().GetComponent<CameraManager>();
    EXPECT_NE(cameras, nullptr);
    return *cameras;
  }
};

TEST(FitCamera, KeepsTheHorizontalAngleOnEveryShape) {
  struct Case {
    int width, height;
    float vertical;
  };
  // The expected angle is 2 * atan(tan(22.5) * height / width). For 1080x1920 that is 0.4142 *
  // 1.7778 = 0.7364, whose arctangent is 36.37 degrees, so 72.73 in all. A square screen gives the
  // 45 degrees back unchanged.
  for (const Case c : {Case{1080, 1920, 72.73f}, Case{1920, 1080, 26.23f}, Case{1000, 1000, 45.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const float v = CameraManager::VerticalFoV(45.0f, c.width, c.height);
    EXPECT_NEAR(v, c.vertical, 0.01f);
    // Back from the vertical angle and the shape: 45 degrees across.
    const float across = 2.0f * std::atan(std::tan(v * 0.5f * 3.14159265f / 180.0f) * c.width / c.height);
    EXPECT_NEAR(across * 180.0f / 3.14159265f, 45.0f, 0.01f);
  }
}

// The board's camera refits whenever the screen changes shape, and on a wide
// screen it keeps the vertical angle that holds the whole board.
TEST_F(Cameras, TheGameCameraRefitsWhenTheScreenChangesShape) {
  CameraManager& cameras = StartGame();
  const Brenvo::Scenes::GameSceneDef def;
  ASSERT_NE(cameras.gameCamera, nullptr);
  EXPECT_EQ(cameras.gameCamera, engine::Camera::main(host_->runtime()));
  struct Case {
    int width, height;
    float vertical;
  };
  // The fit alone would give 26.23 degrees at 1920x1080 and 45 at 1080x1080. Both expect the
  // scene's minimum instead, while the two tall shapes lie above it and keep the fitted angle.
  for (const Case c : {Case{1080, 1920, 72.73f}, Case{1920, 1080, def.camera.minimumVerticalFoV},
                       Case{1080, 1080, def.camera.minimumVerticalFoV}, Case{720, 1600, 85.26f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::Of(host_->runtime()).SetSize(c.width, c.height);
    // Nothing tells the manager about the new size: one frame must be enough for it to notice and
    // refit.
    Frame();
    EXPECT_NEAR(cameras.gameCamera->fieldOfView(), c.vertical, 0.01f);
  }
}

TEST_F(Cameras, FollowingGlidesSnapsOrStaysAndKeepsToTheMiddleWithoutMoveX) {
  CameraManager& cameras = StartGame();
  engine::Transform& camera = *cameras.gameCameraTransform;
  engine::GameObject* target = host_->runtime().CreateObject("target");
  target->transform().SetPosition({3, 0, 10});
  const glm::vec3 offset = Brenvo::Managers::Offsets::RunOffset;

  // The position is compared with no frame in between, so the jump has to happen inside SetTarget
  // itself.
  cameras.SetTarget(&target->transform(), offset, true);
  EXPECT_EQ(camera.position(), target->transform().position() + offset) << "a hard target jumps at once";

  cameras.moveX = false;
  // Put 5 units off the middle, with the target at x = 3, so that staying put, following and
  // centring would end at three different x values.
  camera.SetPosition({5, 10, -7});
  cameras.smoothFactor = 4.0f;
  // Long enough for the glide to die out: with a blend of 4 a second, about e^-12 of the gap is
  // left, far below the tolerance of 1e-3.
  Run(3.0);
  EXPECT_NEAR(camera.position().x, 0.0f, 1e-3f) << "the world's x, not the target's";
  EXPECT_NEAR(camera.position().z, 10 + offset.z, 1e-3f);

  cameras.moveX = true;
  cameras.smoothFactor = 1000.0f;  // one frame's blend of 1 or more snaps
  Frame();
  EXPECT_NEAR(camera.position().x, 3 + offset.x, 1e-4f);
  cameras.smoothFactor = -1.0f;  // a negative blend leaves the camera still
  target->transform().SetPosition({-4, 0, 0});
  const glm::vec3 still = camera.position();
  Frame();
  EXPECT_EQ(camera.position(), still);

  // A destroyed target stops the following.
  cameras.smoothFactor = 1000.0f;
  host_->runtime().Destroy(target);
  // Lets a frame pass with the target gone before the camera is placed by hand. The factor is
  // still 1000, so any following left over would pull the camera off (1, 2, 3) in the next frame.
  Frame();
  camera.SetPosition({1, 2, 3});
  Frame();
  EXPECT_EQ(camera.position(), glm::vec3(1, 2, 3));
}

TEST_F(Cameras, ShowsPlayInTurnAndTheLastOneStaysTheTarget) {
  CameraManager& cameras = StartGame();
  engine::Transform& camera = *cameras.gameCameraTransform;
  engine::GameObject* a = host_->runtime().CreateObject("a");
  engine::GameObject* b = host_->runtime().CreateObject("b");
  a->transform().SetPosition({-2, 0, 4});
  b->transform().SetPosition({2, 0, 8});
  const glm::vec3 focus = Brenvo::Managers::Offsets::ObjectFocusOffset;
  // Half a second for each show, with a factor high enough to snap. The checks at 0.25 s and 0.75
  // s therefore fall in the middle of the first and of the second show.
  cameras.queuedShows.emplace_back(&a->transform(), focus, 0.5f, 1000.0f);
  cameras.queuedShows.emplace_back(&b->transform(), focus, 0.5f, 1000.0f);
  cameras.Show();
  Run(0.25);
  EXPECT_NEAR(glm::distance(camera.position(), a->transform().position() + focus), 0.0f, 1e-3f);
  Run(0.5);
  EXPECT_NEAR(glm::distance(camera.position(), b->transform().position() + focus), 0.0f, 1e-3f);
  EXPECT_TRUE(cameras.queuedShows.empty());
  // By now 1.75 s have passed and both shows are over. Moving b and finding the camera on it again
  // proves that it is still followed, not merely that the camera stopped there.
  Run(1.0);
  b->transform().SetPosition({0, 0, 12});
  Frame();
  EXPECT_NEAR(glm::distance(camera.position(), b->transform().position() + focus), 0.0f, 1e-3f);
}

// A shake is counted in real time, pauses 0.2 s and glides back in 0.5 s; a
// shake asked for meanwhile changes nothing, not even the start it returns to.
TEST_F(Cameras, AShakeDuringAShakeChangesNothingAndTheCameraComesBack) {
  StartGame();
  CameraShake* shake = host_->runtime().FindObjectOfType<CameraShake>();
  ASSERT_NE(shake, nullptr);
  engine::Transform& camera = shake->transform();
  const glm::vec3 start = camera.position();
  shake->Shake(0.3f, 0.5f);
  ASSERT_TRUE(shake->IsShaking());
  Run(0.1);
  EXPECT_GT(glm::distance(camera.position(), start), 0.0f);
  EXPECT_LE(glm::distance(camera.position(), start), 0.5f + 1e-4f);
  // Were the second call to record its start anew, it would take this place 3 units away, and the
  // camera would come back to the wrong spot.
  camera.SetPosition(start + glm::vec3(3, 0, 0));  // somewhere else mid-shake
  shake->Shake(5.0f, 3.0f);
  EXPECT_EQ(shake->OriginalPosition(), start);
  // The shake, the pause and the glide back add up to 1.0 s, and 0.1 s of it had already run, so
  // this ends 0.2 s past the finish. A second shake of five seconds would still be going.
  Run(0.3 + 0.2 + 0.5 + 0.1);
  EXPECT_FALSE(shake->IsShaking()) << "the second shake's five seconds were ignored";
  EXPECT_NEAR(glm::distance(camera.position(), start), 0.0f, 1e-4f);

}
