#pragma once
// Small value types shared by the tween API: loop and rotation modes, and the
// adaptors through which colour, fade and fill tweens reach properties of
// types this module knows nothing about (materials, UI images, texts...).

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Object;

enum class LoopType : std::uint8_t {
  Restart,  // every loop plays from the start values again
  Yoyo,     // every second loop plays backwards
};

enum class RotateMode : std::uint8_t {
  // Euler angles, each axis along its shorter way (at most 180 degrees).
  Fast,
  // Euler angles straight from start to end: (0, 720, 0) from zero spins twice.
  FastBeyond360,
  // `to` is added about the object's own axes, whatever its start; implies a
  // relative tween.
  LocalAxisAdd,
};

// Reads and writes a 4-component property of a live object. The tween system
// only calls these while the object is alive.
struct PropertyAccessor {
  glm::vec4 (*get)(Object&) = nullptr;
  void (*set)(Object&, const glm::vec4&) = nullptr;
};

// Specialise for a type T (derived from Object) to make Tween::Color and
// Tween::Fade work on it:
//   template <> struct TweenColorAccess<MyImage> {
//     static glm::vec4 Get(const MyImage& i) { return i.color(); }
//     static void Set(MyImage& i, const glm::vec4& c) { i.SetColor(c); }
//   };
// Colours are straight RGBA in [0, 1]; Fade animates alpha only.
template <class T>
struct TweenColorAccess;

// Specialise for a type T (derived from Object) to make Tween::Fill work on it:
// static float Get(const T&), static void Set(T&, float).
template <class T>
struct TweenFillAccess;

}  // namespace engine
