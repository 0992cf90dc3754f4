/*
 * Builds tweens by creating a record in the TweenSystem and filling in what its kind needs. Each
 * factory finds the system, through the target's registry or the runtime given, calls Create,
 * writes the end value and extra settings through RecordOf, and returns the handle for chaining.
 * Nothing is animated and no getter is called here; that is left to the system. Without a system
 * the factories return an empty handle, and the later steps pass it through unchanged.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/object_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

using detail::TweenKind;

namespace {
// The assert stops debug builds; with asserts compiled out the null goes back to the caller, so
// each caller has to test it.
TweenSystem* System(Runtime& runtime) {
  TweenSystem* s = runtime.Service<TweenSystem>();
  assert(s && "register a TweenSystem service before starting tweens");
  return s;
}
// An object without a registry has no runtime to ask, so it ends in null just like a missing
// service.
TweenSystem* SystemOf(const Object& target) {
  ObjectRegistry* registry = target.registry();
  assert(registry && "a tween target belongs to a runtime");
  return registry ? System(registry->runtime()) : nullptr;
}
}  // namespace

// Gives null for an empty handle or one whose tween is gone. Records are pooled and reused, so
// look the pointer up again from the handle instead of storing it.
detail::TweenRecord* Tween::RecordOf(const TweenHandle& h) {
  TweenSystem* s = h.system();
  return s ? s->Resolve(h) : nullptr;
}

// Common path of the transform factories. The subject is the GameObject, not the Transform, which
// is why kills by target must name the GameObject.
TweenHandle Tween::TransformTween(TweenKind kind, Transform& t, glm::vec4 to, float duration) {
  TweenSystem* s = SystemOf(t.gameObject());
  if (!s) return {};
  TweenHandle h = s->Create(kind, TweenTargetRef{&t.gameObject(), nullptr}, duration);
  // Not checked for null: this relies on Create having just returned a live handle.
  RecordOf(h)->to = to;
  return h;
}

TweenHandle Tween::Move(Transform& t, glm::vec3 to, float duration) {
  return TransformTween(TweenKind::Move, t, glm::vec4(to, 0), duration);
}
TweenHandle Tween::MoveLocal(Transform& t, glm::vec3 to, float duration) {
  return TransformTween(TweenKind::MoveLocal, t, glm::vec4(to, 0), duration);
}

TweenHandle Tween::WithJumpShape(TweenHandle h, float jumpPower, int jumpCount) {
  if (auto* r = RecordOf(h)) {
    r->jumpPower = jumpPower;
    // Zero or negative counts become one arc, so the record never holds a jump count below 1.
    r->jumpCount = std::max(1, jumpCount);
  }
  return h;
}

TweenHandle Tween::Jump(Transform& t, glm::vec3 to, float jumpPower, int jumpCount, float duration) {
  return WithJumpShape(TransformTween(TweenKind::Jump, t, glm::vec4(to, 0), duration), jumpPower, jumpCount);
}
TweenHandle Tween::JumpLocal(Transform& t, glm::vec3 to, float jumpPower, int jumpCount, float duration) {
  return WithJumpShape(TransformTween(TweenKind::JumpLocal, t, glm::vec4(to, 0), duration), jumpPower, jumpCount);
}

TweenHandle Tween::Rotate(Transform& t, glm::vec3 eulerTo, float duration, RotateMode mode) {
  TweenHandle h = TransformTween(TweenKind::Rotate, t, glm::vec4(eulerTo, 0), duration);
  // The mode is written after creation, which is early enough because settings are read when the
  // tween starts. The check covers the empty handle returned when there is no system.
  if (auto* r = RecordOf(h)) r->rotateMode = mode;
  return h;
}
TweenHandle Tween::RotateLocal(Transform& t, glm::vec3 eulerTo, float duration, RotateMode mode) {
  TweenHandle h = TransformTween(TweenKind::RotateLocal, t, glm::vec4(eulerTo, 0), duration);
  if (auto* r = RecordOf(h)) r->rotateMode = mode;
  return h;
}

TweenHandle Tween::Scale(Transform& t, glm::vec3 to, float duration) {
  return TransformTween(TweenKind::Scale, t, glm::vec4(to, 0), duration);
}

// Limits the shape before it is stored: a vibrato of -3 becomes 0 and an elasticity of 1.5 becomes
// 1.
TweenHandle Tween::WithPunchShape(TweenHandle h, int vibrato, float elasticity) {
  if (auto* r = RecordOf(h)) {
    r->vibrato = std::max(0, vibrato);
    r->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  }
  return h;
}

TweenHandle Tween::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return WithPunchShape(TransformTween(TweenKind::PunchPosition, t, glm::vec4(punch, 0), duration), vibrato, elasticity);
}
TweenHandle Tween::PunchRotation(Transform& t, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity) {
  return WithPunchShape(TransformTween(TweenKind::PunchRotation, t, glm::vec4(punchDegrees, 0), duration), vibrato,
                        elasticity);
}
TweenHandle Tween::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return WithPunchShape(TransformTween(TweenKind::PunchScale, t, glm::vec4(punch, 0), duration), vibrato, elasticity);
}

TweenHandle Tween::MakeProperty(Component& target, PropertyAccessor accessor, glm::vec4 to, std::uint8_t mask,
                                float duration) {
  TweenSystem* s = SystemOf(target);
  if (!s) return {};
  // Here the subject is the component itself, so the tween's life follows the component and not
  // just its GameObject.
  TweenHandle h = s->Create(TweenKind::Property, TweenTargetRef{nullptr, &target}, duration);
  auto* r = RecordOf(h);
  r->property = accessor;
  r->to = to;
  // Only four bits have a matching vec4 component. Fade passes 0x8 to write alpha alone, and a
  // mask of 0xFF is cut to 0xF.
  r->mask = mask & 0xF;
  return h;
}

// T must be one of the types held by ValueSlot, or the assignment to value won't compile. The
// template is defined here and not in the header, so it can only be instantiated from this file.
template <class T>
TweenHandle Tween::MakeValue(std::function<T()> get, std::function<void(T)> set, glm::vec4 to, TweenHandle h) {
  if (auto* r = RecordOf(h)) {
    r->value = detail::ValueFns<T>{std::move(get), std::move(set)};
    r->to = to;
  }
  return h;
}

// Expands to a whole function body, return included, and expects parameters called runtime, get,
// set and duration. The caller supplies the final semicolon.
#define BRENVO_VALUE_TWEEN(T, toVec)                                                          \
  TweenSystem* s = System(runtime);                                                           \
  if (!s) return {};                                                                          \
  return MakeValue<T>(std::move(get), std::move(set), toVec, s->Create(TweenKind::Value, {}, duration))

TweenHandle Tween::ToFloat(Runtime& runtime, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  BRENVO_VALUE_TWEEN(float, glm::vec4(to, 0, 0, 0));
}
TweenHandle Tween::ToInt(Runtime& runtime, std::function<int()> get, std::function<void(int)> set, int to, float duration) {
  // End values travel as a vec4 whatever their type, so the integer is stored as a float in x.
  BRENVO_VALUE_TWEEN(int, glm::vec4(static_cast<float>(to), 0, 0, 0));
}
TweenHandle Tween::ToVec2(Runtime& runtime, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec2, glm::vec4(to, 0, 0));
}
TweenHandle Tween::ToVec3(Runtime& runtime, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec3, glm::vec4(to, 0));
}
TweenHandle Tween::ToVec4(Runtime& runtime, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec4, to);
}

#undef BRENVO_VALUE_TWEEN

TweenHandle Tween::Sequence(Runtime& runtime) {
  TweenSystem* s = System(runtime);
  if (!s) return {};
  // Starts with zero duration; until the sequence starts, its length is tracked by the record's
  // cursor as content is added.
  return s->Create(TweenKind::Sequence, {}, 0.0f);
}

TweenHandle Tween::DelayedCall(Runtime& runtime, float delay, std::function<void()> fn) {
  TweenSystem* s = System(runtime);
  if (!s) return {};
  // A value tween with no getter or setter and no length: only its delay takes time, and fn runs
  // as its completion callback. Killing it with completion therefore runs fn early, and a negative
  // delay counts as 0.
  return s->Create(TweenKind::Value, {}, 0.0f).SetDelay(delay).OnComplete(std::move(fn));
}

int Tween::KillById(Runtime& runtime, std::string_view id, bool complete) {
  // Asks for the service directly instead of through System, so killing when no system is
  // registered returns 0 without an assert.
  TweenSystem* s = runtime.Service<TweenSystem>();
  return s ? s->KillById(id, complete) : 0;
}

int Tween::KillByTarget(const Object& target, bool complete) {
  ObjectRegistry* registry = target.registry();
  // An object outside a registry is accepted here too and simply matches nothing, unlike in
  // SystemOf.
  TweenSystem* s = registry ? registry->runtime().Service<TweenSystem>() : nullptr;
  return s ? s->KillByTarget(target, complete) : 0;
}

}  // namespace engine
