#include "Managers/CameraShake.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

CameraShake* CameraShake::instance = nullptr;

CameraShake::CameraShake() { WantsUpdates(engine::kUpdate); }

void CameraShake::Awake() {
  instance = this;
  _timeAtLastFrame = _timeAtCurrentFrame = static_cast<float>(runtime().time().unscaledTime);
}

void CameraShake::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CameraShake::Update() {
  const float now = static_cast<float>(runtime().time().unscaledTime);
  _fakeDelta = now - _timeAtLastFrame;
  _timeAtLastFrame = now;
  _timeAtCurrentFrame = now;
}

void CameraShake::Shake(float duration, float amount) {
  if (_isShaking) return;
  _isShaking = true;
  _originalPos = transform().position();
  StopAllRoutines();
  StartRoutine(Shaking(duration, amount));
}

glm::vec3 CameraShake::InsideUnitSphere() {
  // Rejection keeps the points uniform in the ball (and the run repeatable:
  // the runtime's one generator).
  engine::Random& random = runtime().random();
  for (;;) {
    const glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

engine::Routine CameraShake::Shaking(float duration, float amount) {
  float remaining = duration;
  while (remaining > 0) {
    engine::Tween::Move(transform(), _originalPos + InsideUnitSphere() * amount, kStepDuration);
    remaining -= _fakeDelta;
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kPauseBeforeReturn};
  engine::Tween::Move(transform(), _originalPos, kReturnDuration);
  _isShaking = false;
}
