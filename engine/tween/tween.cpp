#include "engine/tween/tween.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

using detail::TweenKind;

namespace {
TweenSystem* System() {
  TweenSystem* s = TweenSystem::Current();
  assert(s && "create a TweenSystem before starting tweens");
  return s;
}
}  // namespace

detail::TweenRecord* Tween::RecordOf(const TweenHandle& h) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->Resolve(h) : nullptr;
}

TweenHandle Tween::TransformTween(TweenKind kind, Transform& t, glm::vec4 to, float duration) {
  TweenSystem* s = System();
  if (!s) return {};
  TweenHandle h = s->Create(kind, &t.gameObject(), duration);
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

TweenHandle Tween::Property(Object& target, PropertyAccessor accessor, glm::vec4 to, std::uint8_t mask,
                            float duration) {
  TweenSystem* s = System();
  if (!s) return {};
  TweenHandle h = s->Create(TweenKind::Property, &target, duration);
  auto* r = RecordOf(h);
  r->property = accessor;
  r->to = to;
  r->mask = mask & 0xF;
  return h;
}

template <class T>
TweenHandle Tween::MakeValue(std::function<T()> get, std::function<void(T)> set, glm::vec4 to, TweenHandle h) {
  if (auto* r = RecordOf(h)) {
    r->value = detail::ValueFns<T>{std::move(get), std::move(set)};
    r->to = to;
  }
  return h;
}

#define BRENVO_VALUE_TWEEN(T, toVec)                                                          \
  TweenSystem* s = System();                                                                  \
  if (!s) return {};                                                                          \
  return MakeValue<T>(std::move(get), std::move(set), toVec, s->Create(TweenKind::Value, nullptr, duration))

TweenHandle Tween::ToFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  BRENVO_VALUE_TWEEN(float, glm::vec4(to, 0, 0, 0));
}
TweenHandle Tween::ToInt(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
  BRENVO_VALUE_TWEEN(int, glm::vec4(static_cast<float>(to), 0, 0, 0));
}
TweenHandle Tween::ToVec2(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec2, glm::vec4(to, 0, 0));
}
TweenHandle Tween::ToVec3(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec3, glm::vec4(to, 0));
}
TweenHandle Tween::ToVec4(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                          float duration) {
  BRENVO_VALUE_TWEEN(glm::vec4, to);
}

#undef BRENVO_VALUE_TWEEN

TweenHandle Tween::Sequence() {
  TweenSystem* s = System();
  if (!s) return {};
  return s->Create(TweenKind::Sequence, nullptr, 0.0f);
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn) {
  TweenSystem* s = System();
  if (!s) return {};
  return s->Create(TweenKind::Value, nullptr, 0.0f).SetDelay(delay).OnComplete(std::move(fn));
}

int Tween::KillById(std::string_view id, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillById(id, complete) : 0;
}

int Tween::KillByTarget(const Object& target, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillByTarget(target, complete) : 0;
}

}  // namespace engine
