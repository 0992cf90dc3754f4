#pragma once
// Factory functions for tweens, run by the TweenSystem service of the
// target's runtime (or of the runtime given, for tweens without a target):
//   Tween::Move(transform, {0, 3, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Transform tweens act on the transform's GameObject: they end quietly when
// it is destroyed and KillByTarget(gameObject) stops them. Colour, fade and
// fill tweens act on the component given, typed: only a component type with
// an accessor specialisation compiles. Start values are read when a tween
// starts (after its delay), not when it is created. Durations are seconds of
// game time (or real time with SetUnscaled).
//
// Without a TweenSystem service these return an invalid handle (and assert
// in debug builds: the runner must register one first).

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Transform;
class Runtime;

// A component type whose colour (and alpha) tweens can drive.
template <class T>
concept ColorTweenable = std::derived_from<T, Component> && requires(T& t, const glm::vec4& c) {
  { TweenColorAccess<T>::Get(t) } -> std::convertible_to<glm::vec4>;
  TweenColorAccess<T>::Set(t, c);
};
// A component type whose fill (a float in [0, 1]) tweens can drive.
template <class T>
concept FillTweenable = std::derived_from<T, Component> && requires(T& t, float f) {
  { TweenFillAccess<T>::Get(t) } -> std::convertible_to<float>;
  TweenFillAccess<T>::Set(t, f);
};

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

  // Colour, alpha and fill of a component type with a TweenColorAccess /
  // TweenFillAccess specialisation (UI images, texts, canvas groups,
  // renderers). The tween acts on that component: it ends quietly when the
  // component is destroyed and KillByTarget(component) stops it.
  template <ColorTweenable T>
  static TweenHandle Color(T& target, glm::vec4 to, float duration) {
    return Property(target, ColorAccessor<T>(), to, 0xF, duration);
  }
  template <ColorTweenable T>
  static TweenHandle Fade(T& target, float alpha, float duration) {
    return Property(target, ColorAccessor<T>(), glm::vec4(0, 0, 0, alpha), 0x8, duration);
  }
  template <FillTweenable T>
  static TweenHandle Fill(T& target, float to, float duration) {
    return Property(target, FillAccessor<T>(), glm::vec4(to, 0, 0, 0), 0x1, duration);
  }
  // The general form for a component of type T: components of `to` selected
  // by `mask` (bit 0 = x ...) are animated, the others keep whatever the
  // property holds. The accessor is typed, so it can only be given the
  // component it was written for.
  template <std::derived_from<Component> T>
  static TweenHandle Property(T& target, TypedAccessor<T> accessor, glm::vec4 to, std::uint8_t mask, float duration) {
    return MakeProperty(target, accessor.Erase(), to, mask, duration);
  }

  // Values through a getter and a setter. The getter is read once, at start.
  // Int tweens round to the nearest integer (ties to even). Give them a target
  // (SetTarget) when the functions touch an object that may be destroyed.
  // They run on `runtime`'s tween system.
  static TweenHandle ToFloat(Runtime& runtime, std::function<float()> get, std::function<void(float)> set, float to,
                             float duration);
  static TweenHandle ToInt(Runtime& runtime, std::function<int()> get, std::function<void(int)> set, int to,
                           float duration);
  static TweenHandle ToVec2(Runtime& runtime, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                            glm::vec2 to, float duration);
  static TweenHandle ToVec3(Runtime& runtime, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                            glm::vec3 to, float duration);
  static TweenHandle ToVec4(Runtime& runtime, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                            glm::vec4 to, float duration);

  // An empty sequence; fill it with Append, Join, Insert, AppendInterval...
  static TweenHandle Sequence(Runtime& runtime);
  // Runs fn once after `delay` seconds.
  static TweenHandle DelayedCall(Runtime& runtime, float delay, std::function<void()> fn);

  // Shorthands for the kills of the runtime's system (of the target's
  // runtime for KillByTarget); 0 without a system.
  static int KillById(Runtime& runtime, std::string_view id, bool complete = false);
  static int KillByTarget(const Object& target, bool complete = false);

 private:
  template <class T>
  static PropertyAccessor ColorAccessor() {
    return TypedAccessor<T>{[](T& t) { return glm::vec4(TweenColorAccess<T>::Get(t)); },
                            [](T& t, const glm::vec4& v) { TweenColorAccess<T>::Set(t, v); }}
        .Erase();
  }
  template <class T>
  static PropertyAccessor FillAccessor() {
    return TypedAccessor<T>{[](T& t) { return glm::vec4(TweenFillAccess<T>::Get(t), 0, 0, 0); },
                            [](T& t, const glm::vec4& v) { TweenFillAccess<T>::Set(t, v.x); }}
        .Erase();
  }
  template <std::derived_from<Component> T>
  static TweenHandle Property(T& target, PropertyAccessor accessor, glm::vec4 to, std::uint8_t mask, float duration) {
    return MakeProperty(target, accessor, to, mask, duration);
  }
  static TweenHandle MakeProperty(Component& target, PropertyAccessor accessor, glm::vec4 to, std::uint8_t mask,
                                  float duration);
  static detail::TweenRecord* RecordOf(const TweenHandle& h);
  static TweenHandle TransformTween(detail::TweenKind kind, Transform& t, glm::vec4 to, float duration);
  static TweenHandle WithPunchShape(TweenHandle h, int vibrato, float elasticity);
  static TweenHandle WithJumpShape(TweenHandle h, float jumpPower, int jumpCount);
  template <class T>
  static TweenHandle MakeValue(std::function<T()> get, std::function<void(T)> set, glm::vec4 to, TweenHandle h);
};

}  // namespace engine
