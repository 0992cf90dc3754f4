#pragma once
// Shakes the object it sits on (a camera): for a duration counted in real
// time, so a slowed or paused game still shakes for as long, then back to
// where it started after a short pause. A shake asked for during a shake is
// ignored.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class CameraShake : public engine::Component {
 public:
  CameraShake();
  // `duration` seconds of real time, within `amount` world units of the start.
  void Shake(float duration, float amount);
  bool IsShaking() const { return _isShaking; }
  const glm::vec3& OriginalPosition() const { return _originalPos; }

  void Awake() override;
  void Update() override;

  static constexpr float kPauseBeforeReturn = 0.2f;  // game seconds
  static constexpr float kReturnDuration = 0.5f;
  static constexpr float kStepDuration = 0.1f;  // each frame's move toward a new point

 private:
  // The shake runs from Update rather than as a routine: a shake then costs
  // no allocation at all.
  void Step();
  glm::vec3 InsideUnitSphere();
  float remaining_ = 0;      // real seconds of shaking left
  float amount_ = 0;
  float pauseLeft_ = 0;      // game seconds before the return
  bool returning_ = false;   // shaking done, waiting to glide back
  glm::vec3 _originalPos{0.0f};
  float _timeAtCurrentFrame = 0, _timeAtLastFrame = 0;
  float _fakeDelta = 0;
  bool _isShaking = false;
};
