#pragma once
// The game camera and the UI camera, on the game root. The game camera can
// follow a target at an offset (hard or gliding), play queued shows of other
// targets, and keeps its horizontal view angle on every screen shape.
#include <vector>

#include <glm/glm.hpp>

#include "Managers/QueuedShow.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Brenvo::Managers {

class CameraManager : public engine::Component {
 public:
  CameraManager();

  engine::Camera* gameCamera = nullptr;
  engine::Camera* uiCamera = nullptr;  // the screens draw without a camera of their own: may stay empty
  engine::Transform* gameCameraTransform = nullptr;  // taken from gameCamera when it wakes
  engine::Transform* uiCameraTransform = nullptr;
  float smoothFactor = 4.0f;  // per second; replaced by each show
  bool moveX = true;          // off: the camera keeps to the world's x = 0
  float horizontalFoV = 45.0f;
  // The least vertical angle (degrees) that still holds the board's length:
  // on a wide screen the horizontal angle alone would crop its ends.
  float minimumVerticalFoV = 0.0f;
  std::vector<QueuedShow> queuedShows;

  // Sets the game camera (and its transform) and fits it to the screen.
  void SetGameCamera(engine::Camera* camera);
  // Follows `target` at `offset` from now on: at once with `hard`, else gliding.
  void SetTarget(engine::Transform* target, glm::vec3 offset, bool hard);
  // Plays queuedShows in turn; a running show sequence is replaced.
  void Show();
  // Vertical field of view from horizontalFoV and the screen's shape (never
  // below minimumVerticalFoV).
  void FitCamera();
  // The vertical angle FitCamera gives for a screen of that size.
  static float VerticalFoV(float horizontalDegrees, int width, int height);

  void Awake() override;
  // Refits on every change of the screen's shape, then follows the target.
  void LateUpdate() override;

 private:
  engine::Routine ShowRoutine();
  engine::Handle<engine::GameObject> _targetTransform;
  glm::vec3 _currentOffset{0.0f};
  engine::RoutineId _showRoutine;
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace Brenvo::Managers
