/*
 * Shakes by starting a new short move from each Update until the real time is used up, then waits
 * out a pause in game time and glides back. Shake takes the first step itself, so motion starts in
 * the calling frame.
 */
#include "Managers/CameraShake.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

CameraShake::CameraShake() { WantsUpdates(engine::kUpdate); }

void CameraShake::Awake() {
  _timeAtLastFrame = _timeAtCurrentFrame = static_cast<float>(runtime().time().unscaledTime);
}

void CameraShake::Update() {
  const float now = static_cast<float>(runtime().time().unscaledTime);
  // Measured while idle too, so a new shake is not charged for the time since the last one.
  _fakeDelta = now - _timeAtLastFrame;
  _timeAtLastFrame = now;
  _timeAtCurrentFrame = now;
  if (!_isShaking) return;
  if (!returning_) {
    Step();
    return;
  }
  pauseLeft_ -= runtime().time().deltaTime;
  if (pauseLeft_ > 0) return;
  engine::Tween::Move(transform(), _originalPos, kReturnDuration);
  _isShaking = false;
}

// One frame of shaking: a short glide toward a new point near the start.
void CameraShake::Step() {
  if (remaining_ > 0) {
    // Offsets start from the stored position, not the current one, so steps do not add up to a
    // drift.
    engine::Tween::Move(transform(), _originalPos + InsideUnitSphere() * amount_, kStepDuration);
    remaining_ -= _fakeDelta;
    return;
  }
  returning_ = true;
  pauseLeft_ = kPauseBeforeReturn;
}

void CameraShake::Shake(float duration, float amount) {
  if (_isShaking) return;
  _isShaking = true;
  _originalPos = transform().position();
  StopAllRoutines();
  remaining_ = duration;
  amount_ = amount;
  returning_ = false;
  Step();
}

glm::vec3 CameraShake::InsideUnitSphere() {
  // Rejection keeps the points uniform in the ball (and the run repeatable:
  // the runtime's one generator).
  engine::Random& random = runtime().random();
  for (;;) {
    const glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Compares the squared length, which needs no root: (0.9, 0.9, 0) gives 1.62 and is drawn
    // again.
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
