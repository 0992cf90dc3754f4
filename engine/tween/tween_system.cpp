/*
 * Drives tweens from creation to release over a pool of records addressed by index. Update
 * advances each top-level tween: Advance waits out the delay, Startup captures the start values,
 * GoTo turns a position in seconds into a loop and a progress, and Apply or ApplySequence writes
 * the result. Nested tweens leave active_ and are moved only by their sequence. Ending a tween
 * just marks it killed and queues it; Collect frees queued records once busy_ is back to zero, so
 * a record a callback is running from is not recycled under it.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

using detail::kNoRecord;
using detail::TweenKind;

// Float time adds up in small steps; a tween whose position is within this of
// its end counts as finished, so 36 frames of 1/60 s finish a 0.6 s tween.
constexpr double kTimeEpsilon = 1e-5;

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
  const float len = glm::length(v);
  // The zero test also keeps the division below from running on a zero vector.
  if (len <= maxLength || len <= 0.0f) return v;
  return v * (maxLength / len);
}

// Offset of a punch at un-eased progress t. The punch is a chain of N swings:
// swing i lasts in proportion to (i + 1), so later, smaller swings are slower;
// it goes out to `punch`, then alternately back past the start (scaled by
// elasticity) and out again, each time weaker, and the last swing returns to
// zero. Each swing is shaped by the ease.
glm::vec3 PunchOffset(const detail::TweenRecord& r, float t) {
  if (t >= 1.0f) return glm::vec3(0.0f);
  const glm::vec3 dir(r.to);
  // Vibrato is swings per second, with at least two so that there is one way out and one way back.
  // Vibrato 10 over 0.5 s gives 5 swings.
  const int n = std::max(2, static_cast<int>(static_cast<float>(r.vibrato) * r.duration));
  // Swing i ends at (i + 1)(i + 2) / total. With n = 5 the total is 30 and the ends are 2/30,
  // 6/30, 12/30, 20/30 and 30/30, so the last one lands exactly on 1.
  const float total = static_cast<float>(n) * static_cast<float>(n + 1);
  const float length = glm::length(dir);
  const float decay = length / static_cast<float>(n);
  // Offset at the end of swing i. For a punch of length 1, n = 5 and elasticity 1 the chain is 1,
  // -0.8, 0.6, -0.4, 0. An elasticity above 1 cannot push a backward swing past the length of the
  // punch itself, because ClampMagnitude only shortens.
  auto waypoint = [&](int i) -> glm::vec3 {
    if (i < 0 || i >= n - 1) return glm::vec3(0.0f);
    if (i == 0) return dir;
    const float strength = length - decay * static_cast<float>(i);
    if (i % 2 != 0) return -ClampMagnitude(dir, strength * r.elasticity);
    return ClampMagnitude(dir, strength);
  };
  for (int i = 0; i < n; ++i) {
    const float begin = static_cast<float>(i) * static_cast<float>(i + 1) / total;
    const float end = static_cast<float>(i + 1) * static_cast<float>(i + 2) / total;
    // The last swing also takes any t that rounding leaves just above its end.
    if (t <= end || i == n - 1) {
      const float seg = end > begin ? (t - begin) / (end - begin) : 1.0f;
      const float e = EvaluateEase(r.ease, seg);
      const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : waypoint(i - 1);
      return from + (waypoint(i) - from) * e;
    }
  }
  return glm::vec3(0.0f);
}

// Maps an angle to the equivalent one within -180 to 180: 270 becomes -90 and -340 becomes 20.
// Exactly 180 and -180 both stay as they are.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace

TweenSystem::TweenSystem(std::size_t reserve) {
  records_.resize(reserve);
  for (Record& r : records_) ReserveContent(r);
  free_.reserve(reserve * 2);
  active_.reserve(reserve * 2);
  releaseQueue_.reserve(reserve * 2);
  // Filled from the highest index down, because Create pops from the back: slot 0 is handed out
  // first.
  for (std::size_t i = reserve; i-- > 0;) free_.push_back(static_cast<std::uint32_t>(i));
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::ReserveContent(Record& r) {
  // Records are reused for plain tweens and sequences alike: room for a
  // usual sequence's entries from the start, so that building one in play
  // allocates nothing.
  r.entries.reserve(kEntriesReserved);
  r.callbacks.reserve(kEntriesReserved);
}

std::uint64_t TweenSystem::HashId(std::string_view id) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : id) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Each step of this mix can be undone, so two different integer ids never get the same hash.
std::uint64_t TweenSystem::HashId(std::int64_t id) {
  std::uint64_t x = static_cast<std::uint64_t>(id) + 0x9E3779B97F4A7C15ull;  // splitmix64
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// ---------------------------------------------------------------- creation

TweenHandle TweenSystem::Create(TweenKind kind, TweenTargetRef target, float duration) {
  // Takes a free slot, or grows the pool when there is none. A reused record still holds its last
  // tween's settings, so a field added to the record must be reset here or in Release, which
  // clears the entries, the callbacks and the value functions. The generation is left alone, since
  // it tells the new tween from the slot's earlier ones.
  std::uint32_t index;
  if (free_.empty()) {
    records_.emplace_back();
    ReserveContent(records_.back());
    index = static_cast<std::uint32_t>(records_.size() - 1);
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Record& r = records_[index];
  r.inUse = true;
  r.kind = kind;
  // A sequence's ease bends the time of everything inside it, so the default ease is not applied
  // to sequences.
  r.ease = kind == TweenKind::Sequence ? Ease::Linear : defaultEase_;
  r.loopType = LoopType::Restart;
  r.rotateMode = RotateMode::Fast;
  r.loops = 1;
  r.delay = 0;
  r.duration = std::max(0.0f, duration);
  r.unscaled = false;
  r.relative = false;
  r.paused = false;
  r.hasId = false;
  r.id = 0;
  r.subject.gameObject = target.gameObject;
  r.subject.component = target.component;
  if (target.gameObject) {
    r.target = Handle<const Object>(target.gameObject);
  } else {
    r.target = Handle<const Object>(target.component);
  }
  // Remembers that a target was given at all. Later an empty handle alone could not tell a
  // destroyed target from a tween that never had one.
  r.needsTarget = target.gameObject || target.component;
  r.started = false;
  r.completed = false;
  r.killed = false;
  r.parent = kNoRecord;
  r.delayElapsed = 0;
  r.position = 0;
  r.completedLoops = 0;
  r.to = r.startValue = r.endValue = glm::vec4(0.0f);
  r.startRotation = glm::quat(1, 0, 0, 0);
  r.mask = 0xF;
  r.jumpPower = 0;
  r.jumpCount = 1;
  r.vibrato = 10;
  r.elasticity = 1;
  r.property = {};
  r.sequenceTime = 0;
  r.cursor = 0;
  r.lastStart = 0;
  r.sorted = false;
  active_.push_back(index);
  return HandleOf(index);
}

// Returns null for a slot that is out of range, free, already killed or reused by a later tween. A
// killed tween stops resolving at once, even though its record may wait in releaseQueue_ for a
// while.
TweenSystem::Record* TweenSystem::Resolve(const TweenHandle& h) {
  if (h.index() >= records_.size()) return nullptr;
  Record& r = records_[h.index()];
  if (!r.inUse || r.killed || r.generation != h.generation()) return nullptr;
  return &r;
}

const TweenSystem::Record* TweenSystem::Resolve(const TweenHandle& h) const {
  return const_cast<TweenSystem*>(this)->Resolve(h);
}

void TweenSystem::AddEntry(const TweenHandle& sequence, float start, std::uint32_t child, std::function<void()> callback) {
  Record* seq = Resolve(sequence);
  if (!seq) return;
  // Startup sorts the entries and fixes the duration once, so content added after that would be
  // missed by both. It also means the callbacks vector does not grow while one of its functions
  // runs.
  if (seq->kind != TweenKind::Sequence || seq->started) {
    Log::Warning("Tween: only sequences that have not started yet take content");
    return;
  }
  detail::SequenceEntry e;
  e.order = static_cast<std::uint32_t>(seq->entries.size());
  if (child != kNoRecord) {
    Record& c = records_[child];
    if (child == sequence.index() || c.parent != kNoRecord || c.started) {
      Log::Warning("Tween: a tween can join one sequence, before it starts");
      return;
    }
    c.parent = sequence.index();
    // From here on only the parent moves the child; left in active_, it would be listed as
    // top-level too. The search runs from the back, where recently created tweens are, and
    // std::next(it).base() is the forward iterator to the element found.
    if (auto it = std::find(active_.rbegin(), active_.rend(), child); it != active_.rend()) active_.erase(std::next(it).base());
    const float body = c.kind == TweenKind::Sequence ? c.cursor : c.duration;
    // An endless child counts as one loop, as in FullDuration. With start 1, delay 0.5, duration 2
    // and 2 loops the length is 4.5, so the entry starts at 1.5 and the cursor moves to 5.5.
    const float length = c.delay + body * static_cast<float>(std::max(1, c.loops));
    e.child = child;
    e.start = start + c.delay;  // the delay becomes part of the place in the sequence
    seq->lastStart = start;
    // The cursor is the end of the longest content so far, so a short tween placed beside a longer
    // one does not pull it back.
    seq->cursor = std::max(seq->cursor, start + length);
  } else if (callback) {
    e.callback = static_cast<std::uint32_t>(seq->callbacks.size());
    seq->callbacks.push_back(std::move(callback));
    e.start = start;
  } else {
    // An interval: only moves the cursor.
    seq->cursor = std::max(seq->cursor, start);
    return;
  }
  seq->entries.push_back(e);
}

// ---------------------------------------------------------------- driving

bool TweenSystem::TargetAlive(const Record& r) const {
  return !r.needsTarget || r.target.Get() != nullptr;
}

// Reads the current state of the target as the start values and works out the end values. It runs
// when the tween really begins, after its delay or when its sequence reaches it, so a tween
// continues from wherever earlier ones left the object. If the target is gone the cases leave the
// values untouched.
void TweenSystem::Startup(Record& r) {
  r.started = true;
  GameObject* go = r.subject.gameObject.Get();
  const glm::vec3 to(r.to);
  auto fromTo = [&](glm::vec3 start) {
    r.startValue = glm::vec4(start, 0.0f);
    r.endValue = glm::vec4(r.relative ? start + to : to, 0.0f);
  };
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
      if (go) fromTo(go->transform().position());
      break;
    case TweenKind::MoveLocal:
    case TweenKind::JumpLocal:
      if (go) fromTo(go->transform().localPosition());
      break;
    case TweenKind::Scale:
      if (go) fromTo(go->transform().localScale());
      break;
    case TweenKind::Rotate:
    case TweenKind::RotateLocal: {
      if (!go) break;
      const bool world = r.kind == TweenKind::Rotate;
      r.startRotation = world ? go->transform().rotation() : go->transform().localRotation();
      // Keeps the turn itself as the end value and applies it on top of startRotation in Apply, so
      // there is no start angle to subtract.
      if (r.rotateMode == RotateMode::LocalAxisAdd) {
        r.startValue = glm::vec4(0.0f);
        r.endValue = glm::vec4(to, 0.0f);
        break;
      }
      const glm::vec3 start = Transform::QuatToEuler(r.startRotation);
      glm::vec3 change = r.relative ? to : to - start;
      if (r.rotateMode == RotateMode::Fast && !r.relative) {
        // From 350 to 10 degrees the plain change is -340, which wraps to 20: the tween runs from
        // 350 to 370 and ends at the same orientation as 10. Relative turns are not wrapped, so a
        // relative 720 still spins twice.
        change = {WrapDegrees(change.x), WrapDegrees(change.y), WrapDegrees(change.z)};
      }
      r.startValue = glm::vec4(start, 0.0f);
      r.endValue = glm::vec4(start + change, 0.0f);
      break;
    }
    case TweenKind::PunchPosition:
      if (go) r.startValue = glm::vec4(go->transform().localPosition(), 0.0f);
      break;
    case TweenKind::PunchRotation:
      if (go) r.startRotation = go->transform().localRotation();
      break;
    case TweenKind::PunchScale:
      if (go) r.startValue = glm::vec4(go->transform().localScale(), 0.0f);
      break;
    case TweenKind::Property:
      if (Component* c = r.subject.component.Get(); c && r.property.CanGet()) {
        r.startValue = r.property.Get(*c);
        for (int i = 0; i < 4; ++i) {
          const bool animated = (r.mask >> i) & 1u;
          // A component outside the mask ends where it started, so interpolation leaves it
          // constant.
          r.endValue[i] = animated ? (r.relative ? r.startValue[i] + r.to[i] : r.to[i]) : r.startValue[i];
        }
      }
      break;
    case TweenKind::Value:
      std::visit(
          [&](auto& fns) {
            using T = std::decay_t<decltype(fns)>;
            if constexpr (std::is_same_v<T, detail::ValueFns<float>> || std::is_same_v<T, detail::ValueFns<int>>) {
              // Without a getter the value starts from zero; the same holds for the vector types
              // below.
              r.startValue = glm::vec4(static_cast<float>(fns.get ? fns.get() : 0), 0, 0, 0);
            } else if constexpr (std::is_same_v<T, detail::ValueFns<glm::vec2>>) {
              r.startValue = glm::vec4(fns.get ? fns.get() : glm::vec2(0.0f), 0, 0);
            } else if constexpr (std::is_same_v<T, detail::ValueFns<glm::vec3>>) {
              r.startValue = glm::vec4(fns.get ? fns.get() : glm::vec3(0.0f), 0);
            } else if constexpr (std::is_same_v<T, detail::ValueFns<glm::vec4>>) {
              r.startValue = fns.get ? fns.get() : glm::vec4(0.0f);
            }
          },
          r.value);
      r.endValue = r.relative ? r.startValue + r.to : r.to;
      break;
    case TweenKind::Sequence:
      SortEntries(r);
      // Until this line a sequence's length is its cursor, which is why FullDuration reads the
      // cursor for one that has not started.
      r.duration = r.cursor;
      break;
  }
}

void TweenSystem::SortEntries(Record& r) {
  if (r.sorted) return;
  // Stable insertion sort: a sequence holds a few entries, mostly appended
  // in order already, and std::stable_sort would allocate its buffer.
  auto& entries = r.entries;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const detail::SequenceEntry e = entries[i];
    std::size_t j = i;
    for (; j > 0 && e.start < entries[j - 1].start; --j) entries[j] = entries[j - 1];
    entries[j] = e;
  }
  r.sorted = true;
}

// Length in seconds over all loops, without the delay: 2 s and 3 loops give 6. A zero length gives
// 0 even for an endless tween, so such a tween ends on its first advance instead of dividing by
// zero. Inside a sequence an endless tween reports a single loop, so the -1 for endless comes only
// from top-level tweens.
float TweenSystem::FullDuration(const Record& r) const {
  const float d = r.kind == TweenKind::Sequence && !r.started ? r.cursor : r.duration;
  if (d <= 0.0f) return 0.0f;
  if (r.loops < 0) return r.parent != kNoRecord ? d : -1.0f;
  return d * static_cast<float>(r.loops);
}

void TweenSystem::Apply(Record& r, float t) {
  if (r.kind == TweenKind::Value) {
    const float e = EvaluateEase(r.ease, t);
    const glm::vec4 v = r.startValue + (r.endValue - r.startValue) * e;
    std::visit(
        [&](auto& fns) {
          using T = std::decay_t<decltype(fns)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
          } else if constexpr (std::is_same_v<T, detail::ValueFns<float>>) {
            if (fns.set) fns.set(v.x);
          } else if constexpr (std::is_same_v<T, detail::ValueFns<int>>) {
            // Rounds to the nearest integer, since the cast alone would cut 2.99 down to 2.
            if (fns.set) fns.set(static_cast<int>(std::nearbyint(v.x)));
          } else if constexpr (std::is_same_v<T, detail::ValueFns<glm::vec2>>) {
            if (fns.set) fns.set(glm::vec2(v));
          } else if constexpr (std::is_same_v<T, detail::ValueFns<glm::vec3>>) {
            if (fns.set) fns.set(glm::vec3(v));
          } else {
            if (fns.set) fns.set(v);
          }
        },
        r.value);
    return;
  }
  if (r.kind == TweenKind::Property) {
    Component* c = r.subject.component.Get();
    if (!c || !r.property.CanSet()) return;
    const float e = EvaluateEase(r.ease, t);
    glm::vec4 v = r.startValue + (r.endValue - r.startValue) * e;
    // Takes the unmasked components from the property as it is now, not as it was at the start. A
    // tween of alpha only can thus run beside another one that changes the colour of the same
    // component.
    if (r.mask != 0xF && r.property.CanGet()) {
      const glm::vec4 current = r.property.Get(*c);
      for (int i = 0; i < 4; ++i)
        if (!((r.mask >> i) & 1u)) v[i] = current[i];
    }
    r.property.Set(*c, v);
    return;
  }
  GameObject* go = r.subject.gameObject.Get();
  if (!go) return;
  Transform& tr = go->transform();
  const glm::vec3 start(r.startValue), end(r.endValue);
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::MoveLocal: {
      const glm::vec3 p = glm::mix(start, end, EvaluateEase(r.ease, t));
      if (r.kind == TweenKind::Move) tr.SetPosition(p); else tr.SetLocalPosition(p);
      break;
    }
    case TweenKind::Jump:
    case TweenKind::JumpLocal: {
      glm::vec3 p = glm::mix(start, end, EvaluateEase(r.ease, t));
      if (t < 1.0f) {
        // The arc uses un-eased progress while the path underneath is eased, so the hops take
        // equal time whatever the ease. With 2 jumps, t = 0.25 gives u = 0.5 and f = 0.5, the top
        // of the first hop, where 4f(1 - f) is 1 and the lift is the full jumpPower.
        const float u = t * static_cast<float>(std::max(1, r.jumpCount));
        const float f = u - std::floor(u);
        p.y += r.jumpPower * 4.0f * f * (1.0f - f);
      }
      if (r.kind == TweenKind::Jump) tr.SetPosition(p); else tr.SetLocalPosition(p);
      break;
    }
    case TweenKind::Rotate:
    case TweenKind::RotateLocal: {
      const float e = EvaluateEase(r.ease, t);
      glm::quat q;
      if (r.rotateMode == RotateMode::LocalAxisAdd) {
        // Multiplying on the right turns about the object's own axes as they were at the start.
        q = r.startRotation * Transform::EulerToQuat(end * e);
      } else {
        q = Transform::EulerToQuat(glm::mix(start, end, e));
      }
      if (r.kind == TweenKind::Rotate) tr.SetRotation(q); else tr.SetLocalRotation(q);
      break;
    }
    case TweenKind::Scale:
      tr.SetLocalScale(glm::mix(start, end, EvaluateEase(r.ease, t)));
      break;
    case TweenKind::PunchPosition:
      // At the end the captured start is written back as it was, with no rounding left over from
      // the swings.
      tr.SetLocalPosition(t >= 1.0f ? start : start + PunchOffset(r, t));
      break;
    case TweenKind::PunchScale:
      tr.SetLocalScale(t >= 1.0f ? start : start + PunchOffset(r, t));
      break;
    case TweenKind::PunchRotation:
      tr.SetLocalRotation(t >= 1.0f ? r.startRotation : r.startRotation * Transform::EulerToQuat(PunchOffset(r, t)));
      break;
    default:
      break;
  }
}

// Runs a callback and puts it back afterwards, so that it can run again on the next update or
// loop. If the callback stored a new function in its own slot, the new one stays. While it runs
// the slot is empty, so reaching the same slot again from inside does nothing.
void TweenSystem::Invoke(std::function<void()>& fn) {
  if (!fn) return;
  // Run a moved-out copy: the callback may replace or clear its own slot.
  std::function<void()> local = std::move(fn);
  fn = nullptr;
  local();
  if (!fn) fn = std::move(local);
}

// Works for both directions: a position below the current one is normal inside a sequence that
// plays backwards or is being rewound. It does not check that the target is alive or the tween
// started; callers do that first. Any callback here may kill the tween, hence the repeated tests
// of killed.
void TweenSystem::GoTo(std::uint32_t index, float position, bool fireCallbacks) {
  Record& r = records_[index];
  const float full = FullDuration(r);
  double pos = std::max(0.0, static_cast<double>(position));
  const bool finite = full >= 0.0f;
  // Snapping to the exact end lets Advance test for the finish with a plain comparison of position
  // and full duration.
  if (finite && pos >= static_cast<double>(full) - kTimeEpsilon) pos = full;
  const double d = r.duration;
  r.position = pos;

  int loop = 0;
  double local = 0;
  int done = 0;  // loops completed at pos
  // A tween without duration goes straight to its last loop; local / d is never computed, and
  // progress is taken as 1.
  if (d <= 0.0) {
    loop = std::max(0, r.loops - 1);
    local = 0;
    done = std::max(1, r.loops);
  } else {
    // With d = 1 and 3 loops, position 2.5 gives loop 2, local 0.5 and 2 loops done.
    loop = static_cast<int>(std::floor((pos + kTimeEpsilon) / d));
    done = loop;
    // At position 3 the division gives loop 3, which does not exist. Staying in loop 2 with local
    // = d shows the end of the last loop rather than the start of a fourth.
    if (finite && loop >= r.loops) {
      loop = r.loops - 1;
      done = r.loops;
      local = d;
    } else {
      local = std::max(0.0, pos - static_cast<double>(loop) * d);
    }
  }
  // Loops finished since the last call; zero when the position moved backwards.
  const int crossed = std::max(0, done - r.completedLoops);
  const bool yoyo = r.loopType == LoopType::Yoyo;

  if (r.kind == TweenKind::Sequence) {
    // Finish each loop passed this frame before starting the next one, so
    // callbacks and nested tweens of the loop are not skipped.
    for (int k = 0; k < crossed && !r.killed; ++k) {
      const int passed = r.completedLoops + k;
      const bool backward = yoyo && (passed % 2 != 0);
      // Callbacks stay silent on the backward half of a yoyo, so each fires on the way forward
      // only.
      ApplySequence(index, backward ? 0.0f : r.duration, fireCallbacks && !backward);
      if (r.killed) return;
      if (!finite || passed + 1 < r.loops) {
        // Restart puts the nested tweens back to their start values before the next loop. Yoyo
        // leaves them where they are, since the next loop plays on from there in the other
        // direction.
        if (!yoyo) RewindSequence(index);
        for (auto& e : r.entries) e.fired = false;
      }
      r.completedLoops = passed + 1;
      if (fireCallbacks) Invoke(r.onStepComplete);
    }
    if (r.killed) return;
    r.completedLoops = done;
    const bool backward = yoyo && (loop % 2 != 0);
    float time = d > 0.0 ? static_cast<float>(local / d) : 1.0f;
    if (backward) time = 1.0f - time;
    // The ease bends the sequence's playhead, not the single tweens: with a Linear ease the nested
    // tweens run at their own speed, with another they speed up and slow down together.
    time = EvaluateEase(r.ease, time) * r.duration;
    ApplySequence(index, time, fireCallbacks && !backward);
    return;
  }

  float t = d > 0.0 ? static_cast<float>(local / d) : 1.0f;
  // An odd yoyo loop runs from 1 to 0, so a yoyo with 2 loops finishes on its start values.
  if (yoyo && loop % 2 != 0) t = 1.0f - t;
  Apply(r, t);
  if (fireCallbacks) Invoke(r.onUpdate);
  // A long frame can pass several loops. Only the final position is applied, but the step callback
  // still runs once for each loop passed.
  for (int k = 0; k < crossed && !r.killed; ++k) {
    ++r.completedLoops;
    if (fireCallbacks) Invoke(r.onStepComplete);
  }
  r.completedLoops = std::max(r.completedLoops, done);
}

// Brings everything in the sequence to the given time, in order of start. The order matters when
// one step passes several entries: the first move reaches its end before the second one starts up
// and reads the position it left.
void TweenSystem::ApplySequence(std::uint32_t index, float time, bool fireCallbacks) {
  Record& seq = records_[index];
  seq.sequenceTime = time;
  for (std::size_t k = 0; k < seq.entries.size(); ++k) {
    detail::SequenceEntry& e = seq.entries[k];
    if (e.child == kNoRecord) {
      if (fireCallbacks && !e.fired && time >= e.start - static_cast<float>(kTimeEpsilon)) {
        e.fired = true;
        Invoke(seq.callbacks[e.callback]);
        if (seq.killed) return;
      }
      continue;
    }
    Record& c = records_[e.child];
    const float full = FullDuration(c);
    // A nested tween that lies ahead stays at 0 and one already passed stays at its full length,
    // so no step skips its end value.
    const float local = std::clamp(time - e.start, 0.0f, full);
    if (!c.started) {
      if (time + static_cast<float>(kTimeEpsilon) < e.start) continue;
      if (!TargetAlive(c)) {
        // Marked as started so that it is not tried again on each update.
        c.started = c.completed = true;  // its object is gone: skip it quietly
        continue;
      }
      Startup(c);
      if (fireCallbacks) Invoke(c.onStart);
      if (seq.killed) return;
    } else if (!TargetAlive(c) || std::abs(c.position - static_cast<double>(local)) < 1e-9) {
      continue;  // gone, or already there: leave the target alone
    }
    GoTo(e.child, local, fireCallbacks);
    if (seq.killed) return;
    if (local >= full - static_cast<float>(kTimeEpsilon) && !c.completed) {
      c.completed = true;
      if (fireCallbacks) Invoke(c.onComplete);
      if (seq.killed) return;
    } else if (local < full - static_cast<float>(kTimeEpsilon)) {
      // The playhead moved back before the end, so reaching the end again in a later forward loop
      // counts as a new completion.
      c.completed = false;
    }
  }
}

void TweenSystem::RewindSequence(std::uint32_t index) {
  Record& seq = records_[index];
  // Goes from last to first: when several tweens move the same object, the earliest one writes
  // last and its start value is the one that remains. Tweens that never started have changed
  // nothing and are skipped.
  for (std::size_t k = seq.entries.size(); k-- > 0;) {
    const detail::SequenceEntry& e = seq.entries[k];
    if (e.child == kNoRecord) continue;
    Record& c = records_[e.child];
    if (!c.started || !TargetAlive(c)) continue;
    if (c.kind == TweenKind::Sequence) RewindSequence(e.child);
    c.completedLoops = 0;
    GoTo(e.child, 0.0f, false);
    // Set again because GoTo counts a tween without duration as having done a loop even at
    // position 0.
    c.completedLoops = 0;
    c.completed = false;
  }
}

bool TweenSystem::Advance(std::uint32_t index, float dt) {
  Record& r = records_[index];
  if (r.paused) return true;
  if (!TargetAlive(r)) {
    KillRecord(index, false);
    return false;
  }
  double step = dt;
  if (!r.started) {
    // Time beyond the delay is carried into the tween. With a delay of 0.5 and steps of 0.3, the
    // second step reaches 0.6 and the tween starts at 0.1.
    r.delayElapsed += dt;
    if (r.delayElapsed + kTimeEpsilon < r.delay) return true;
    step = std::max(0.0, r.delayElapsed - r.delay);
    Startup(r);
    Invoke(r.onStart);
    // OnStart may kill the tween, and it may also destroy the target, which is tested next.
    if (r.killed) return false;
    if (!TargetAlive(r)) {
      KillRecord(index, false);
      return false;
    }
  }
  GoTo(index, static_cast<float>(r.position + step), true);
  if (r.killed) return false;
  // GoTo leaves the OnUpdate of a sequence to its callers, so it runs once per advance, after all
  // the content has moved.
  if (r.kind == TweenKind::Sequence) Invoke(r.onUpdate);
  if (r.killed) return false;
  const float full = FullDuration(r);
  if (full >= 0.0f && r.position >= static_cast<double>(full)) {
    r.completed = true;
    r.killed = true;  // before OnComplete, so a kill from inside it is a no-op
    releaseQueue_.push_back(index);
    Invoke(r.onComplete);
    return false;
  }
  return true;
}

void TweenSystem::Update(float scaledDelta, float unscaledDelta) {
  ++busy_;
  // Fixed before the loop, so tweens that callbacks append are not advanced with this frame's
  // delta.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = active_[i];
    Record& r = records_[index];
    if (!r.inUse || r.killed || r.parent != kNoRecord) continue;
    Advance(index, r.unscaled ? unscaledDelta : scaledDelta);
  }
  --busy_;
  Collect();
}

// ---------------------------------------------------------------- ending

void TweenSystem::CompleteRecord(std::uint32_t index) {
  Record& r = records_[index];
  ++busy_;
  if (!r.started) {
    Startup(r);
    Invoke(r.onStart);
  }
  if (!r.killed) {
    // Endless tweens complete at the end of the loop they are in.
    if (r.loops < 0 && r.duration > 0.0f) r.loops = static_cast<int>(std::floor(r.position / r.duration)) + 1;
    GoTo(index, FullDuration(r), true);
    if (r.kind == TweenKind::Sequence) Invoke(r.onUpdate);
  }
  if (!r.killed) {
    r.completed = true;
    r.killed = true;
    releaseQueue_.push_back(index);
    Invoke(r.onComplete);
  }
  --busy_;
}

// Killing twice is harmless, as the second call returns at once. A tween whose target is gone is
// never completed, just dropped without OnComplete. Inside Update or a callback the Collect at the
// end does nothing, and the outermost caller frees the record later.
void TweenSystem::KillRecord(std::uint32_t index, bool complete) {
  Record& r = records_[index];
  if (!r.inUse || r.killed) return;
  if (complete && TargetAlive(r)) {
    CompleteRecord(index);
  } else {
    r.killed = true;
    releaseQueue_.push_back(index);
  }
  Collect();
}

// Frees the record and everything nested in it. Nested tweens are not in active_, so the sequence
// is what leads to them here. Clearing the functions also destroys whatever they captured.
void TweenSystem::Release(std::uint32_t index) {
  Record& r = records_[index];
  if (!r.inUse) return;
  r.inUse = false;
  r.killed = true;
  // Makes handles to the ended tween stop resolving, even after the slot is reused. Zero is
  // skipped when the counter wraps.
  if (++r.generation == 0) r.generation = 1;
  for (const auto& e : r.entries)
    if (e.child != kNoRecord) Release(e.child);
  r.entries.clear();
  r.callbacks.clear();
  r.value = std::monostate{};
  r.onStart = nullptr;
  r.onUpdate = nullptr;
  r.onStepComplete = nullptr;
  r.onComplete = nullptr;
  free_.push_back(index);
}

void TweenSystem::Collect() {
  if (busy_ > 0 || releaseQueue_.empty()) return;
  // Must come before the releases: an index left in active_ would come alive again when Create
  // reuses the slot and appends the same index, and the new tween would advance twice per frame.
  std::erase_if(active_, [this](std::uint32_t i) {
    const Record& r = records_[i];
    return !r.inUse || r.killed || r.parent != kNoRecord;
  });
  // Releasing may not run callbacks, so the queue cannot grow meanwhile.
  for (std::uint32_t i : releaseQueue_) Release(i);
  releaseQueue_.clear();
}

// Compares with the one object stored by Create: the game object if there was one, otherwise the
// component. Sequences have entries to search, at any depth, so killing by target takes the whole
// sequence even if just one nested tween matches.
bool TweenSystem::ActsOn(const Record& r, const Object& target) const {
  if (r.target.Get() == &target) return true;
  for (const auto& e : r.entries)
    if (e.child != kNoRecord && ActsOn(records_[e.child], target)) return true;
  return false;
}

int TweenSystem::KillById(std::string_view id, bool complete) { return KillByHash(HashId(id), complete); }

int TweenSystem::KillById(std::int64_t id, bool complete) { return KillByHash(HashId(id), complete); }

// Only hashes are compared, so text and integer ids share one space of numbers. Ids count on
// top-level tweens only; an id on a nested tween is not found. With busy_ raised, killed records
// stay in active_ until the loop is over and the indices hold still.
int TweenSystem::KillByHash(std::uint64_t h, bool complete) {
  int killed = 0;
  ++busy_;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    const Record& r = records_[index];
    if (r.inUse && !r.killed && r.parent == kNoRecord && r.hasId && r.id == h) {
      KillRecord(index, complete);
      ++killed;
    }
  }
  --busy_;
  Collect();
  return killed;
}


int TweenSystem::KillByTarget(const Object& target, bool complete) {
  int killed = 0;
  ++busy_;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    const Record& r = records_[index];
    if (r.inUse && !r.killed && r.parent == kNoRecord && ActsOn(r, target)) {
      KillRecord(index, complete);
      ++killed;
    }
  }
  --busy_;
  Collect();
  return killed;
}

void TweenSystem::KillAll(bool complete) {
  ++busy_;
  // KillRecord itself passes over records that are already killed, so no test is needed here.
  for (std::size_t i = 0; i < active_.size(); ++i) KillRecord(active_[i], complete);
  --busy_;
  Collect();
}

bool TweenSystem::IsTweening(const Object& target) const {
  for (std::uint32_t index : active_) {
    const Record& r = records_[index];
    if (r.inUse && !r.killed && r.parent == kNoRecord && ActsOn(r, target)) return true;
  }
  return false;
}

bool TweenSystem::IsTweeningId(std::string_view id) const {
  const std::uint64_t h = HashId(id);
  for (std::uint32_t index : active_) {
    const Record& r = records_[index];
    if (r.inUse && !r.killed && r.parent == kNoRecord && r.hasId && r.id == h) return true;
  }
  return false;
}

// Killed tweens can linger in active_ until the next Collect, so its size would count too many
// when asked from a callback.
std::size_t TweenSystem::ActiveCount() const {
  std::size_t n = 0;
  for (std::uint32_t index : active_) {
    const Record& r = records_[index];
    n += r.inUse && !r.killed && r.parent == kNoRecord;
  }
  return n;
}

}  // namespace engine
