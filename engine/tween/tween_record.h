#pragma once
// Internal: the pooled state of one tween. Only the tween module includes it
// (through tween_system.h); game code goes through TweenHandle.

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine::detail {

enum class TweenKind : std::uint8_t {
  Move, MoveLocal,
  Jump, JumpLocal,
  Rotate, RotateLocal,
  Scale,
  PunchPosition, PunchRotation, PunchScale,
  Property,  // through a PropertyAccessor (colour, fade, fill)
  Value,     // through user getter and setter functions
  Sequence,
};

// What a tween acts on, fixed by the factory that made it: the scene object
// of a transform tween, the component of a property tween, nothing for value
// tweens and sequences. Each kind has its own typed handle, so no cast is
// needed to reach it.
struct TweenSubject {
  Handle<GameObject> gameObject;
  Handle<Component> component;
};

template <class T>
struct ValueFns {
  std::function<T()> get;
  std::function<void(T)> set;
};
using ValueSlot = std::variant<std::monostate, ValueFns<float>, ValueFns<int>, ValueFns<glm::vec2>, ValueFns<glm::vec3>,
                               ValueFns<glm::vec4>>;

inline constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;

struct SequenceEntry {
  float start = 0;                 // seconds into one loop of the sequence
  std::uint32_t child = kNoRecord;  // a nested tween, or kNoRecord for a callback
  std::uint32_t callback = 0;       // index into TweenRecord::callbacks
  std::uint32_t order = 0;          // insertion order, to keep ties stable
  bool fired = false;               // callback ran in this loop
};

struct TweenRecord {
  std::uint32_t generation = 1;
  bool inUse = false;
  TweenKind kind = TweenKind::Value;

  // Settings, fixed once the tween has started.
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  int loops = 1;  // -1: endless
  float delay = 0;
  float duration = 0;  // one loop, seconds
  bool unscaled = false;
  bool relative = false;
  bool paused = false;
  bool hasId = false;
  std::uint64_t id = 0;
  TweenSubject subject;
  Handle<const Object> target;  // liveness and kill-by-target (SetTarget); empty: none
  bool needsTarget = false;  // ends quietly once target is gone

  // Progress.
  bool started = false;
  bool completed = false;
  bool killed = false;
  std::uint32_t parent = kNoRecord;  // owning sequence
  double delayElapsed = 0;
  double position = 0;  // seconds played after the delay, across loops
  int completedLoops = 0;

  // Values. Vectors use xyz, scalars x; rotations are Euler degrees.
  glm::vec4 to{0.0f};
  glm::vec4 startValue{0.0f};
  glm::vec4 endValue{0.0f};
  glm::quat startRotation{1, 0, 0, 0};
  std::uint8_t mask = 0xF;  // property components written (fade: alpha only)
  float jumpPower = 0;
  int jumpCount = 1;
  int vibrato = 10;
  float elasticity = 1;
  PropertyAccessor property;
  ValueSlot value;

  // Sequence content; capacity is kept when the record is reused.
  std::vector<SequenceEntry> entries;
  std::vector<std::function<void()>> callbacks;
  float sequenceTime = 0;  // last time the children were brought to
  float cursor = 0;        // end of the content so far (Append goes here)
  float lastStart = 0;     // start of the last appended/inserted tween (Join goes here)
  bool sorted = false;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
};

}  // namespace engine::detail
