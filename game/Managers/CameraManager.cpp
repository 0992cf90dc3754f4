/*
 * Glides the game camera after its target in LateUpdate and derives the vertical view angle from
 * the horizontal one. SetTarget and the show routine write the same target and offset, so
 * whichever wrote last is followed. When the last show ends, its target, offset and smoothFactor
 * stay in force.
 */
#include "Managers/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Brenvo::Managers {

CameraManager::CameraManager() { WantsUpdates(engine::kLateUpdate); }

void CameraManager::Awake() {
  queuedShows.clear();
  queuedShows.reserve(8);
  if (gameCamera) gameCameraTransform = &gameCamera->transform();
}

void CameraManager::SetGameCamera(engine::Camera* camera) {
  gameCamera = camera;
  gameCameraTransform = camera ? &camera->transform() : nullptr;
  FitCamera();
}

void CameraManager::SetTarget(engine::Transform* target, glm::vec3 offset, bool hard) {
  // Held as a handle: once the target is gone LateUpdate reads null and the camera stays where it
  // is.
  _targetTransform = target ? engine::Handle<engine::GameObject>(&target->gameObject()) : engine::Handle<engine::GameObject>();
  _currentOffset = offset;
  if (hard && target && gameCameraTransform) gameCameraTransform->SetPosition(target->position() + offset);
}

void CameraManager::Show() {
  // The old routine is stopped first, or two of them would take shows from the same queue.
  if (_showRoutine) StopRoutine(_showRoutine);
  _showRoutine = {};
  if (queuedShows.empty()) return;  // nothing queued: the camera keeps what it follows
  _showRoutine = StartRoutine(ShowRoutine());
}

engine::Routine CameraManager::ShowRoutine() {
  while (!queuedShows.empty()) {
    // Copied, because the erase below would leave a reference to the front entry invalid.
    const QueuedShow show = queuedShows.front();
    queuedShows.erase(queuedShows.begin());
    _targetTransform = show.t;
    _currentOffset = show.offset;
    smoothFactor = show.smoothSpeed;
    co_await engine::WaitForSeconds{show.duration};
  }
  co_await engine::NextFrame{};
  _showRoutine = {};
}

// Works on the tangent of the half angle, scaled by height over width: 45 degrees across on
// 1080x1920 gives about 72.7 degrees upright. A screen without a size returns the input, avoiding
// a division by zero.
float CameraManager::VerticalFoV(float horizontalDegrees, int width, int height) {
  if (width <= 0 || height <= 0) return horizontalDegrees;
  const float half = glm::radians(horizontalDegrees) * 0.5f;
  return glm::degrees(2.0f * std::atan(std::tan(half) * static_cast<float>(height) / static_cast<float>(width)));
}

void CameraManager::FitCamera() {
  const engine::Screen& screen = engine::Screen::Of(runtime());
  // Noted even without a camera, so LateUpdate does not refit each frame.
  fittedWidth_ = screen.width();
  fittedHeight_ = screen.height();
  if (!gameCamera) return;
  gameCamera->SetFieldOfView(std::max(VerticalFoV(horizontalFoV, fittedWidth_, fittedHeight_), minimumVerticalFoV));
}

void CameraManager::LateUpdate() {
  const engine::Screen& screen = engine::Screen::Of(runtime());
  if (screen.width() != fittedWidth_ || screen.height() != fittedHeight_) FitCamera();

  engine::GameObject* target = _targetTransform.Get();
  if (!target || !gameCameraTransform) return;
  const glm::vec3 at = target->transform().position();
  const glm::vec3 desired{moveX ? at.x + _currentOffset.x : 0.0f, at.y + _currentOffset.y, at.z + _currentOffset.z};
  // The share of the remaining way covered this frame: 4 * 0.02 s is 0.08. The clamp keeps a frame
  // longer than 0.25 s from overshooting.
  const float f = std::clamp(smoothFactor * runtime().time().deltaTime, 0.0f, 1.0f);
  const glm::vec3 current = gameCameraTransform->position();
  gameCameraTransform->SetPosition(current + (desired - current) * f);
}

}  // namespace Brenvo::Managers
