#pragma once
// Lets the player look around the hub: dragging pans the camera rig over the
// ground (x and z, clamped to a rectangle), pinching or the scroll wheel
// zooms it (field of view, or orthographic size, clamped to MinZoom..MaxZoom),
// and an optional slider mirrors the zoom. Runs once per frame, panning
// before zooming.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Camera;
class Input;
namespace ui {
class Slider;
}
}  // namespace engine

class CameraControlMovement : public engine::Component {
 public:
  engine::ui::Slider* zoomSlider = nullptr;  // may be null
  engine::Camera* virtualCamera = nullptr;   // the rig: its object moves, its lens zooms
  float moveSpeed = 0.025f;                  // world units per pixel of drag
  float zoomSpeed = 0.5f;                    // zoom units per pixel of pinch; scroll: 25 x this per unit
  float MinZoom = 40, MaxZoom = 70;
  bool canPinchZoom = true;  // enables zooming, and panning with it
  bool _canMove = true;      // enables panning
  bool isDragging = false;
  glm::vec3 lastMousePosition{0.0f};
  float initialPinchDistance = 0, initialZoom = 0;
  float xClampLeft = -10, xClampRight = 10;
  float yClampBottom = -10, yClampTop = 10;  // the rig's z (the drag's vertical axis drives it)

  CameraControlMovement() { WantsUpdates(engine::kUpdate); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // x into [xClampLeft, xClampRight], z into [yClampBottom, yClampTop].
  glm::vec3 ClampPosition(glm::vec3 targetPosition) const;
  // The lens value that zooms: orthographic size or field of view.
  float Zoom() const;

 private:
  void Pan(const engine::Input& input);
  void ZoomStep(const engine::Input& input);
  void SetZoom(float value);
  void UpdateSlider();

  glm::vec2 lastPrimary_{0.0f}, lastSecondary_{0.0f};
  bool multiTouchBefore_ = false;
};
