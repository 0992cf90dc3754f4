#include "Gameplay/CameraControlMovement.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

void CameraControlMovement::OnEnable() {
  // Pinching needs the second touch, which the game scene turns off.
  if (auto* input = runtime().Service<engine::Input>()) {
    multiTouchBefore_ = input->multiTouchEnabled();
    input->SetMultiTouchEnabled(true);
  }
}

void CameraControlMovement::OnDisable() {
  if (auto* input = runtime().Service<engine::Input>()) input->SetMultiTouchEnabled(multiTouchBefore_);
}

void CameraControlMovement::Update() {
  const engine::Input* input = runtime().Service<engine::Input>();
  if (!input || !virtualCamera) return;
  Pan(*input);
  ZoomStep(*input);
}

glm::vec3 CameraControlMovement::ClampPosition(glm::vec3 p) const {
  p.x = std::clamp(p.x, xClampLeft, xClampRight);
  p.z = std::clamp(p.z, yClampBottom, yClampTop);
  return p;
}

float CameraControlMovement::Zoom() const {
  if (!virtualCamera) return 0;
  return virtualCamera->orthographic() ? virtualCamera->orthographicSize() : virtualCamera->fieldOfView();
}

void CameraControlMovement::SetZoom(float value) {
  if (virtualCamera->orthographic())
    virtualCamera->SetOrthographicSize(value);
  else
    virtualCamera->SetFieldOfView(value);
}

void CameraControlMovement::Pan(const engine::Input& input) {
  if (!canPinchZoom || !_canMove) return;
  const engine::Pointer& p = input.pointer();
  if (p.pressed) {
    // A press on the screen's buttons is theirs, not the start of a pan.
    if (auto* ui = runtime().Service<engine::ui::UiSystem>(); ui && ui->IsPointOverUI(p.position)) return;
    isDragging = true;
    lastMousePosition = glm::vec3(p.position, 0);
    return;
  }
  if (p.released) {
    // However far the pointer went since the last step, the release moves nothing.
    isDragging = false;
    return;
  }
  if (!isDragging) return;
  const glm::vec2 d = p.position - glm::vec2(lastMousePosition);
  engine::Transform& rig = virtualCamera->transform();
  glm::vec3 pos = rig.position();
  pos.x -= d.x * moveSpeed;
  pos.z -= d.y * moveSpeed;
  // Clamped from where the rig is, so a drag past the edge owes nothing on the way back.
  rig.SetPosition(ClampPosition(pos));
  lastMousePosition = glm::vec3(p.position, 0);
}

void CameraControlMovement::ZoomStep(const engine::Input& input) {
  if (!canPinchZoom) return;
  SetZoom(std::clamp(Zoom() - input.wheel() * 25.0f * zoomSpeed, MinZoom, MaxZoom));
  const engine::Pointer& a = input.pointer();
  const engine::Pointer& b = input.secondary();
  if (a.held && b.held) {
    const float distance = glm::distance(a.position, b.position);
    if (a.pressed || b.pressed) {
      initialPinchDistance = distance;
      initialZoom = Zoom();
    } else if (a.position != lastPrimary_ || b.position != lastSecondary_) {
      // Spreading the fingers lowers the value: the view comes closer.
      SetZoom(std::clamp(initialZoom + (initialPinchDistance - distance) * zoomSpeed, MinZoom, MaxZoom));
    }
  }
  lastPrimary_ = a.position;
  lastSecondary_ = b.position;
  UpdateSlider();
}

void CameraControlMovement::UpdateSlider() {
  if (!zoomSlider) return;
  // The slider reads the field of view, also for an orthographic lens.
  float p = 0;
  if (MaxZoom != MinZoom) p = std::clamp((virtualCamera->fieldOfView() - MinZoom) / (MaxZoom - MinZoom), 0.0f, 1.0f);
  zoomSlider->SetValueWithoutNotify(1 - p);
}
