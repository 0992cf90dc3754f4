/*
 * Converts points between world, camera, viewport and screen space, and keeps a list of enabled
 * cameras per runtime. The object's position and rotation give the view, HalfExtents gives its
 * size, and the conversions build on these two. Nothing derived is cached: the screen's size and
 * the transform are read again at each call, so a change shows at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// The enabled cameras of one runtime.
struct CameraList {
  std::vector<Camera*> cameras;
};
// The list lives in the runtime's own state, so cameras of different runtimes never mix. The cast
// lets the const queries reach it.
std::vector<Camera*>& Registry(const Runtime& runtime) {
  return const_cast<Runtime&>(runtime).State<CameraList>().cameras;
}
}  // namespace

Camera::~Camera() {
  // A camera destroyed while enabled must leave the list, or main() would follow a dangling
  // pointer.
  if (registered_) std::erase(Registry(runtime()), this);
}

void Camera::OnEnable() {
  auto& r = Registry(runtime());
  // Enabling twice keeps one entry and its place in the order, which main() falls back on.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
  registered_ = true;
}
void Camera::OnDisable() {
  std::erase(Registry(runtime()), this);
  registered_ = false;
}

const std::vector<Camera*>& Camera::allCameras(const Runtime& runtime) { return Registry(runtime); }

Camera* Camera::main(const Runtime& runtime) {
  const auto& r = Registry(runtime);
  for (Camera* c : r)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return r.empty() ? nullptr : r.front();
}

float Camera::aspect() const { return Screen::Of(runtime()).aspect(); }

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Scale is ignored: a camera sees the same whatever its object's scale.
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  // Left-handed: camera space looks down +Z, as the transforms do.
  if (orthographic_) {
    const glm::vec2 h = HalfExtents();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec2 Camera::HalfExtents() const {
  // On a 1080 x 1920 screen the aspect is 0.5625, so an orthographic size of 5 gives half extents
  // (2.8125, 5).
  if (orthographic_) return {orthographicSize_ * aspect(), orthographicSize_};
  const float ty = std::tan(glm::radians(fieldOfView_) * 0.5f);
  return {ty * aspect(), ty};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec3 c = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
  const glm::vec2 h = HalfExtents();
  glm::vec2 ndc;
  if (orthographic_) {
    ndc = {c.x / h.x, c.y / h.y};
  } else {
    // A point on the camera plane has no projection; keep it finite.
    const float z = std::abs(c.z) < 1e-6f ? (c.z < 0 ? -1e-6f : 1e-6f) : c.z;
    ndc = {c.x / (z * h.x), c.y / (z * h.y)};
  }
  // Maps -1..1 to 0..1. The z stays the signed camera distance, so a negative value tells the
  // caller that the point is behind the camera.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, c.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const Screen& screen = Screen::Of(runtime());
  return {v.x * static_cast<float>(screen.width()), v.y * static_cast<float>(screen.height()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 s) const {
  const Screen& screen = Screen::Of(runtime());
  const glm::vec2 ndc{s.x / static_cast<float>(screen.width()) * 2.0f - 1.0f,
                      s.y / static_cast<float>(screen.height()) * 2.0f - 1.0f};
  const glm::vec2 h = HalfExtents();
  // Perspective extents hold at distance 1 and grow with depth; orthographic ones are the same at
  // every depth.
  const float scale = orthographic_ ? 1.0f : s.z;
  const glm::vec3 c{ndc.x * h.x * scale, ndc.y * h.y * scale, s.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * c;
}

Ray Camera::ScreenPointToRay(glm::vec2 p) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({p, near_});
  if (orthographic_) return Ray{nearPoint, transform().forward()};
  // Any second depth on the same pixel gives the direction; one unit past the near plane keeps the
  // two points well apart.
  const glm::vec3 farPoint = ScreenToWorldPoint({p, near_ + 1.0f});
  return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
