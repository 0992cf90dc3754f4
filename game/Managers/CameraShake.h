#pragma once
// Shakes the object it sits on (a camera): for a duration counted in real
// time, so a slowed or paused game still shakes for as long, then back to
// where it started after a short pause. A shake asked for during a shake is
// ignored.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class CameraShake : public engine::Component {
 public:
  static CameraShake* instance;  // the last shaker created

  CameraShake();
  // `duration` seconds of real time, within `amount` world units of the start.
  void Shake(float duration, float amount);
  bool IsShaking() const { return _isShaking; }
  const glm::vec3& OriginalPosition() const { return _originalPos; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  static constexpr float kPauseBeforeReturn = 0.2f;  // game seconds
  static constexpr float kReturnDuration = 0.5f;
  static constexpr float kStepDuration = 0.1f;  // each frame's move toward a new point

 private:
  engine::Routine Shaking(float duration, float amount);
  glm::vec3 InsideUnitSphere();
  glm::vec3 _originalPos{0.0f};
  float _timeAtCurrentFrame = 0, _timeAtLastFrame = 0;
  float _fakeDelta = 0;
  bool _isShaking = false;
};
