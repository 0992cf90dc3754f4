/*
 * Checks how a camera maps between world and screen points, which camera counts as the main one,
 * and how the projection follows the logical screen size. Each test builds its own Runtime and
 * creates its cameras as components on objects in it. Screen points carry the distance from the
 * camera in z, which is what lets them be turned back into world points.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using engine::Camera;
using engine::GameObject;
using engine::Runtime;

namespace {
// The tolerance is absolute and applies to each axis separately, so a failure names the axis that
// is off.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Camera, CentreAndAxesProjectWhereExpected) {
  Runtime rt;
  Camera* cam = rt.CreateObject("cam")->AddComponent<Camera>();
  cam->transform().SetPosition({0, 0, -10});
  // Straight ahead is the screen centre, at its distance.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
  // +X is to the right, +Y up (left-handed, looking along +Z).
  const glm::vec3 p = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_GT(p.x, 540);
  EXPECT_GT(p.y, 960);
  // The top edge at the vertical field of view.
  cam->SetFieldOfView(90);
  // At 90 degrees the half height seen at distance 10 is 10 * tan(45) = 10, so y = 10 lands on the
  // top edge, 1920.
  ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {540, 1920, 10}, 1e-2f);
}

TEST(Camera, WorldScreenWorldRoundTrips) {
  Runtime rt;
  Camera* cam = rt.CreateObject("cam")->AddComponent<Camera>();
  cam->transform().SetPosition({1, 10, -17});
  cam->transform().SetEulerAngles({30, 10, 0});
  const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1, 4}, {-3, 0.5f, 8}};
  for (bool ortho : {false, true}) {
    cam->SetOrthographic(ortho);
    for (glm::vec3 w : points) {
      const glm::vec3 s = cam->WorldToScreenPoint(w);
      ExpectNear(cam->ScreenToWorldPoint(s), w, 1e-3f);
      // The ray through that pixel passes through the point.
      const engine::Ray r = cam->ScreenPointToRay({s.x, s.y});
      // This dot product is a distance along the ray only if the direction has unit length, so the
      // check also covers that.
      const float along = glm::dot(w - r.origin, r.direction);
      ExpectNear(r.GetPoint(along), w, 2e-3f);
    }
  }
}

TEST(Camera, MainPrefersTaggedEnabledCamera) {
  Runtime rt;
  EXPECT_EQ(Camera::main(rt), nullptr);
  Camera* a = rt.CreateObject("a")->AddComponent<Camera>();
  GameObject* bo = rt.CreateObject("b");
  bo->SetTag("MainCamera");
  Camera* b = bo->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(rt), b);
  bo->SetActive(false);
  // The tag is a preference: with b inactive, the untagged a is chosen.
  EXPECT_EQ(Camera::main(rt), a);
  rt.Destroy(a);
  // The tick comes before the check, so removal need not be immediate; b still exists but is
  // inactive, hence null.
  rt.Tick(1.0f / 60);
  EXPECT_EQ(Camera::main(rt), nullptr);
}

TEST(Camera, FollowsLogicalScreenShape) {
  Runtime rt;
  Camera* cam = rt.CreateObject("cam")->AddComponent<Camera>();
  // Resized after the camera was created, so the aspect cannot be a value fixed at creation.
  engine::Screen::Of(rt).SetSize(1920, 1080);
  EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-5f);
  ExpectNear(cam->WorldToScreenPoint(cam->transform().forward() * 5.0f), {960, 540, 5}, 1e-3f);
  engine::Screen::Of(rt).SetSize(1080, 1920);
}
