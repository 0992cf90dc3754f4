#pragma once
// Steers the island's character with a virtual joystick: a press anywhere
// (off the screen's buttons) sets the joystick's origin, which stays put; the
// drag from it, clamped to `maxMagnitude` pixels, gives the heading relative
// to the camera's yaw and the input strength (0..1, also the animator's
// "MovementSpeed"). Input is read once per frame; the force and the turn are
// applied in the physics step. Needs a Rigidbody on its object with every
// rotation axis frozen (the control alone turns it: spin picked up from the
// ground would fight the turn and drag the run sideways). Place it before the
// scene's other per-frame components, as it feeds them.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Camera;
class Rigidbody;
}  // namespace engine

namespace TaskSystem::Demo {

class TopDownControl : public engine::Component {
 public:
  TopDownControl();
  ~TopDownControl() override;

  // The character's control of the running island; null when there is none.
  static TopDownControl* Instance();

  float maxSpeed = 128000;  // force scale of the run; 0.75 of it while a tool is out
  float turnRate = 5;       // hundreds of degrees per second
  float maxMagnitude = 20;  // drag in screen pixels that gives full input

  engine::Rigidbody* rb = nullptr;
  engine::Animator* animator = nullptr;  // may be null; the builder sets it when the model has one
  engine::Camera* mainCam = nullptr;     // the main camera when none is set

  glm::vec3 hitDownPosition{0.0f};  // screen pixels where the press began
  glm::vec3 offset{0.0f};           // the drag, clamped to maxMagnitude
  float moveAngle = 0;              // degrees about the vertical axis
  glm::vec3 moveDirection{0.0f};    // world heading; zero while not dragging
  float normalizedInputMagnitude = 0;
  float speedHolder = 0;            // maxSpeed as it was at creation
  bool onSlow = false;

  void Slow();
  void Fast();
  // Sleep stops the input and the forces (the joystick lets go); Join brings
  // them back from the next press.
  void Sleep();
  void Join();

  // The heading, in degrees, of a drag `d` (screen pixels, y up) seen by a
  // camera of `cameraYaw` degrees; pure.
  static float HeadingOf(glm::vec2 d, float cameraYaw);
  // The world direction of a heading in degrees (forward +Z turned about +Y).
  static glm::vec3 DirectionOf(float headingDegrees);

  // True while a press that steers is held.
  bool tracking() const { return tracking_; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ClearInput();
  void PushMovementSpeed();
  bool tracking_ = false;
};

}  // namespace TaskSystem::Demo
