#pragma once
// A camera component: renders the scene from its object's transform, looking
// along the transform's forward (+Z), +Y up. It fills the whole logical
// screen (Screen::Of(runtime) pixels), whatever the window's shape.
//
// Screen points are logical pixels, origin bottom-left; their z is the
// distance in front of the camera along its forward, in world units.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/ray.h"

namespace engine {

enum class CameraClear : std::uint8_t {
  Skybox,      // the scene's sky material (RenderWorld::SetSkyMaterial); clear colour without one
  SolidColor,  // clearColor
  DepthOnly,   // keeps what earlier cameras drew
  Nothing,
};

class Camera : public Component {
 public:
  ~Camera() override;

  // Vertical field of view in degrees, (0, 180); perspective cameras only.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units; orthographic cameras only.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

  CameraClear clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
  // Straight alpha; the alpha is ignored.
  const glm::vec4& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const glm::vec4& c) { backgroundColor_ = c; }
  // Cameras draw in increasing depth order.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit n set: objects on layer n are drawn. All layers by default.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

  // Width over height of the logical screen.
  float aspect() const;
  glm::mat4 worldToCameraMatrix() const;
  // Clip space of OpenGL (z in [-1, 1]).
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screenPixelsAndDepth) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(glm::vec2 screenPixels) const;
  // The screen's (0..1, 0..1) instead of pixels; z is the distance as above.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;

  // The runtime's enabled camera tagged "MainCamera", else its first
  // enabled camera, else nullptr.
  static Camera* main(const Runtime& runtime);
  // The runtime's enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras(const Runtime& runtime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;  // listed with the runtime's cameras
  // Half extents of the view at distance 1 (perspective) or in world units
  // (orthographic).
  glm::vec2 HalfExtents() const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  CameraClear clearFlags_ = CameraClear::Skybox;
  glm::vec4 backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  float depth_ = 0;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
