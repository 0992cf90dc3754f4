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

class Component;

// Reads and writes a 4-component property of a live component of type T.
// The tween system only calls these while the component is alive.
struct PropertyAccessor;
template <class T>
struct TypedAccessor {
  glm::vec4 (*get)(T&) = nullptr;
  void (*set)(T&, const glm::vec4&) = nullptr;
  PropertyAccessor Erase() const;
};

// A TypedAccessor with its type erased. It is made only by
// TypedAccessor<T>::Erase and stored in a tween together with the T it was
// made for, so the one cast back to T (in the thunks) always matches.
struct PropertyAccessor {
  using Raw = void (*)();
  Raw get = nullptr;
  Raw set = nullptr;
  glm::vec4 (*callGet)(Raw, Component&) = nullptr;
  void (*callSet)(Raw, Component&, const glm::vec4&) = nullptr;

  bool CanGet() const { return get != nullptr; }
  bool CanSet() const { return set != nullptr; }
  glm::vec4 Get(Component& c) const { return callGet(get, c); }
  void Set(Component& c, const glm::vec4& v) const { callSet(set, c, v); }
};

template <class T>
PropertyAccessor TypedAccessor<T>::Erase() const {
  using Get = glm::vec4 (*)(T&);
  using Set = void (*)(T&, const glm::vec4&);
  PropertyAccessor a;
  a.get = reinterpret_cast<PropertyAccessor::Raw>(get);
  a.set = reinterpret_cast<PropertyAccessor::Raw>(set);
  a.callGet = [](PropertyAccessor::Raw f, Component& c) { return reinterpret_cast<Get>(f)(static_cast<T&>(c)); };
  a.callSet = [](PropertyAccessor::Raw f, Component& c, const glm::vec4& v) {
    reinterpret_cast<Set>(f)(static_cast<T&>(c), v);
  };
  return a;
}

// Specialise for a component type T to make Tween::Color and
// Tween::Fade work on it:
//   template <> struct TweenColorAccess<MyImage> {
//     static glm::vec4 Get(const MyImage& i) { return i.color(); }
//     static void Set(MyImage& i, const glm::vec4& c) { i.SetColor(c); }
//   };
// Colours are straight RGBA in [0, 1]; Fade animates alpha only.
template <class T>
struct TweenColorAccess;

// Specialise for a component type T to make Tween::Fill work on it:
// static float Get(const T&), static void Set(T&, float).
template <class T>
struct TweenFillAccess;

}  // namespace engine
