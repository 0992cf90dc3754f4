/*
 * Turns pointer drags into a force and a turn on the character's body. Update writes the heading,
 * direction and input strength, and FixedUpdate reads them, so a physics step uses the values of
 * the latest frame. ClearInput is the one way back to rest: it zeroes those values and tells the
 * animator, and both a release and Sleep go through it.
 */
#include "TaskSystem/Demo/TopDownControl.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Util/Extensions.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace TaskSystem::Demo {

namespace {
// One per thread: games side by side on threads each have their own island.
thread_local TopDownControl* gInstance = nullptr;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

TopDownControl::TopDownControl() { WantsUpdates(engine::kUpdate | engine::kFixedUpdate); }

TopDownControl::~TopDownControl() {
  // An older control destroyed after a newer one woke must not wipe the newer one's registration.
  if (gInstance == this) gInstance = nullptr;
}

TopDownControl* TopDownControl::Instance() { return gInstance; }

void TopDownControl::Awake() {
  gInstance = this;
  if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
  if (!mainCam) mainCam = engine::Camera::main(runtime());
  // Fast returns to this value, so a maxSpeed changed after Awake is lost at the next Slow and
  // Fast pair.
  speedHolder = maxSpeed;
}

void TopDownControl::Slow() {
  // Repeated calls must not compound: 128000 drops to 96000 once, not on to 72000.
  if (onSlow) return;
  onSlow = true;
  maxSpeed *= 0.75f;
}

void TopDownControl::Fast() {
  if (!onSlow) return;
  onSlow = false;
  maxSpeed = speedHolder;
}

void TopDownControl::Sleep() {
  // Cleared before disabling, so no old direction or animator speed is left behind while the
  // control sleeps.
  ClearInput();
  SetEnabled(false);
}

void TopDownControl::Join() { SetEnabled(true); }

void TopDownControl::ClearInput() {
  tracking_ = false;
  moveAngle = 0;
  offset = glm::vec3(0.0f);
  moveDirection = glm::vec3(0.0f);
  normalizedInputMagnitude = 0;
  PushMovementSpeed();
}

// The arguments are x then y, so zero degrees is up the screen. A drag of (10, 0) at yaw 0 gives
// 90 degrees, which DirectionOf turns into +X.
float TopDownControl::HeadingOf(glm::vec2 d, float cameraYaw) { return std::atan2(d.x, d.y) * kRadToDeg + cameraYaw; }

glm::vec3 TopDownControl::DirectionOf(float headingDegrees) {
  return engine::Transform::EulerToQuat({0.0f, headingDegrees, 0.0f}) * glm::vec3(0, 0, 1);
}

void TopDownControl::PushMovementSpeed() {
  if (animator) animator->SetFloat("MovementSpeed", normalizedInputMagnitude);
}

void TopDownControl::Update() {
  const engine::Input* input = runtime().Service<engine::Input>();
  if (!input) return;
  const engine::Pointer& p = input->pointer();
  if (p.pressed) {
    // A press on a button (the way back to the hub) is not a steer.
    tracking_ = !Brenvo::Util::Extensions::IsPointerOverUIObject(runtime());
    hitDownPosition = glm::vec3(p.pressPosition, 0.0f);
    // A press and release within one frame steers nothing.
    if (p.released) ClearInput();
    // The press frame only sets the origin; the drag is read from the next frame on.
    return;
  }
  if (p.held && tracking_) {
    glm::vec2 d = p.position - glm::vec2(hitDownPosition);
    const float length = glm::length(d);
    // Shortens a long drag but keeps its direction: (30, 40) has length 50, so with a limit of 20
    // it becomes (12, 16), which is full input.
    if (length > maxMagnitude) d *= maxMagnitude / length;
    offset = glm::vec3(d, 0.0f);
    if (!mainCam) mainCam = engine::Camera::main(runtime());
    const float yaw = mainCam ? mainCam->transform().eulerAngles().y : 0.0f;
    if (length > 0) {
      moveAngle = HeadingOf(d, yaw);
      moveDirection = DirectionOf(moveAngle);
    } else {
      // At the origin the finger points nowhere: no heading to turn to.
      moveAngle = 0;
      moveDirection = glm::vec3(0.0f);
    }
  } else if (p.released || !p.held) {
    if (tracking_ || glm::length(offset) > 0) ClearInput();
    tracking_ = false;
  }
  normalizedInputMagnitude = maxMagnitude > 0 ? glm::length(offset) / maxMagnitude : 0.0f;
  PushMovementSpeed();
}

void TopDownControl::FixedUpdate() {
  if (!rb) return;
  const float dt = runtime().time().fixedDeltaTime;
  const float length = glm::length(moveDirection);
  // A zero direction has no unit vector, so without a heading there is neither force nor turn and
  // the body keeps its rotation.
  if (length > 0.00001f)
    rb->AddForce(moveDirection / length * dt * normalizedInputMagnitude * maxSpeed, engine::ForceMode::Force);
  if (length > 0.00001f) {
    const glm::quat target = glm::quatLookAtLH(moveDirection / length, glm::vec3(0, 1, 0));
    const glm::quat current = transform().rotation();
    // With a turnRate of 5 and a step of 0.02 s this is 10 degrees.
    const float maxStep = dt * turnRate * 100.0f / kRadToDeg;  // radians
    // A quaternion and its negative are the same rotation; the absolute value measures the shorter
    // way round.
    float cosHalf = std::fabs(glm::dot(current, target));
    // Rounding can push the dot product just above 1, where acos would return NaN.
    const float angle = 2.0f * std::acos(std::fmin(cosHalf, 1.0f));
    // The last step takes the target itself, so the turn does not overshoot and a zero angle is
    // not divided by.
    const glm::quat next = angle <= maxStep ? target : glm::slerp(current, target, maxStep / angle);
    rb->MoveRotation(glm::normalize(next));
  }
}

}  // namespace TaskSystem::Demo
