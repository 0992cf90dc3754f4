#pragma once
// Factory functions for tweens, run by TweenSystem::Current():
//   Tween::Move(transform, {0, 3, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Transform tweens act on the transform's GameObject: they end quietly when
// it is destroyed and KillByTarget(gameObject) stops them. Start values are
// read when a tween starts (after its delay), not when it is created.
// Durations are seconds of game time (or real time with SetUnscaled).
//
// Without a live TweenSystem these return an invalid handle (and assert in
// debug builds: the runner must create one first).

#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Transform;

class Tween {
 public:
  // World position / local position.
  static TweenHandle Move(Transform& t, glm::vec3 to, float duration);
  static TweenHandle MoveLocal(Transform& t, glm::vec3 to, float duration);
  // Moves along `jumpCount` arcs rising `jumpPower` units above the straight
  // line; the horizontal progress follows the ease, the arcs linear time.
  static TweenHandle Jump(Transform& t, glm::vec3 to, float jumpPower, int jumpCount, float duration);
  static TweenHandle JumpLocal(Transform& t, glm::vec3 to, float jumpPower, int jumpCount, float duration);
  // Euler degrees in the transform's convention; see RotateMode.
  static TweenHandle Rotate(Transform& t, glm::vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static TweenHandle RotateLocal(Transform& t, glm::vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  // Local scale.
  static TweenHandle Scale(Transform& t, glm::vec3 to, float duration);
  static TweenHandle Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }
  // Shakes around the start value and always ends exactly on it: the first
  // swing reaches start + punch, each later swing is smaller and reversed
  // (scaled by `elasticity` in [0, 1] beyond the start); `vibrato` swings per
  // second. The ease shapes each swing.
  static TweenHandle PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchRotation(Transform& t, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                                   float elasticity = 1);  // local rotation
  static TweenHandle PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Colour, alpha and fill of any Object type with a TweenColorAccess /
  // TweenFillAccess specialisation (UI images, texts, canvas groups, materials).
  template <class T>
  static TweenHandle Color(T& target, glm::vec4 to, float duration) {
    return Property(target, ColorAccessor<T>(), to, 0xF, duration);
  }
  template <class T>
  static TweenHandle Fade(T& target, float alpha, float duration) {
    return Property(target, ColorAccessor<T>(), glm::vec4(0, 0, 0, alpha), 0x8, duration);
  }
  template <class T>
  static TweenHandle Fill(T& target, float to, float duration) {
    PropertyAccessor a;
    a.get = [](Object& o) { return glm::vec4(TweenFillAccess<T>::Get(static_cast<T&>(o)), 0, 0, 0); };
    a.set = [](Object& o, const glm::vec4& v) { TweenFillAccess<T>::Set(static_cast<T&>(o), v.x); };
    return Property(target, a, glm::vec4(to, 0, 0, 0), 0x1, duration);
  }
  // The general form: components of `to` selected by `mask` (bit 0 = x ...)
  // are animated, the others keep whatever the property holds.
  static TweenHandle Property(Object& target, PropertyAccessor accessor, glm::vec4 to, std::uint8_t mask,
                              float duration);

  // Values through a getter and a setter. The getter is read once, at start.
  // Int tweens round to the nearest integer (ties to even). Give them a target
  // (SetTarget) when the functions touch an object that may be destroyed.
  static TweenHandle ToFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  static TweenHandle ToInt(std::function<int()> get, std::function<void(int)> set, int to, float duration);
  static TweenHandle ToVec2(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                            float duration);
  static TweenHandle ToVec3(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                            float duration);
  static TweenHandle ToVec4(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                            float duration);

  // An empty sequence; fill it with Append, Join, Insert, AppendInterval...
  static TweenHandle Sequence();
  // Runs fn once after `delay` seconds.
  static TweenHandle DelayedCall(float delay, std::function<void()> fn);

  // Shorthands for the current system's kills; 0 without a system.
  static int KillById(std::string_view id, bool complete = false);
  static int KillByTarget(const Object& target, bool complete = false);

 private:
  template <class T>
  static PropertyAccessor ColorAccessor() {
    PropertyAccessor a;
    a.get = [](Object& o) { return TweenColorAccess<T>::Get(static_cast<T&>(o)); };
    a.set = [](Object& o, const glm::vec4& v) { TweenColorAccess<T>::Set(static_cast<T&>(o), v); };
    return a;
  }
  static detail::TweenRecord* RecordOf(const TweenHandle& h);
  static TweenHandle TransformTween(detail::TweenKind kind, Transform& t, glm::vec4 to, float duration);
  static TweenHandle WithPunchShape(TweenHandle h, int vibrato, float elasticity);
  static TweenHandle WithJumpShape(TweenHandle h, float jumpPower, int jumpCount);
  template <class T>
  static TweenHandle MakeValue(std::function<T()> get, std::function<void(T)> set, glm::vec4 to, TweenHandle h);
};

}  // namespace engine
