#pragma once
// A small copyable reference to a running tween. Setters return a copy of the
// handle so calls chain:
//   Tween::Move(t, to, 1).SetEase(Ease::OutQuad).SetDelay(0.5f).OnComplete(fn);
// A handle outlives its tween safely: once the tween has finished or been
// killed the handle reads invalid and every call on it does nothing.
//
// Settings (ease, delay, loops, relative, unscaled, sequence content) are read
// when the tween starts, i.e. at its first update after the delay; change them
// right after creation. Callbacks run inside TweenSystem::Update on the main
// thread; they may create and kill tweens, including their own.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Object;
class TweenSystem;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  // True while the tween exists: not yet finished and not killed.
  bool IsValid() const;
  explicit operator bool() const { return IsValid(); }

  TweenHandle SetEase(Ease ease) const;
  // Seconds before the tween starts (start values are read at that moment).
  TweenHandle SetDelay(float seconds) const;
  // Number of plays, -1 for endless; values below 1 (other than -1) mean 1.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // Ids group tweens for TweenSystem::KillById; strings and numbers share one
  // id space by hash.
  TweenHandle SetId(std::string_view id) const;
  TweenHandle SetId(std::int64_t id) const;
  // The object the tween answers to, for KillByTarget; the tween also ends
  // quietly once that object is destroyed. Transform, colour and fill tweens
  // set it themselves to what they act on; changing it never changes what
  // they act on.
  TweenHandle SetTarget(const Object* target) const;
  // The end value is an offset from the start value.
  TweenHandle SetRelative(bool relative = true) const;
  // Runs on real time, unaffected by the time scale.
  TweenHandle SetUnscaled(bool unscaled = true) const;

  // After the delay, once, when the tween starts.
  TweenHandle OnStart(std::function<void()> fn) const;
  // After each update that moved the tween.
  TweenHandle OnUpdate(std::function<void()> fn) const;
  // At the end of each loop.
  TweenHandle OnStepComplete(std::function<void()> fn) const;
  // When the last loop ends (never for endless loops, unless completed by a
  // kill with completion).
  TweenHandle OnComplete(std::function<void()> fn) const;

  // Sequences only (Tween::Sequence()). A nested tween is then driven by the
  // sequence: it no longer runs by itself and its handle cannot kill it. Its
  // delay adds to its place in the sequence; its delay, loops and duration
  // are read when it is added, so set them first. A sequence takes content
  // until it starts.
  TweenHandle Append(TweenHandle tween) const;           // at the current end
  TweenHandle Join(TweenHandle tween) const;             // with the last appended/inserted
  TweenHandle Insert(float atSeconds, TweenHandle tween) const;
  TweenHandle AppendInterval(float seconds) const;
  TweenHandle AppendCallback(std::function<void()> fn) const;
  TweenHandle InsertCallback(float atSeconds, std::function<void()> fn) const;

  // Stops the tween. Without completion the target keeps the value it has
  // now; with completion it jumps to the end value and OnComplete runs.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;
  bool IsPlaying() const;

  // One loop, or all loops (-1 when endless); sequences: their content.
  float Duration(bool includeLoops = false) const;
  // Seconds played after the delay, across loops.
  float Elapsed() const;
  int CompletedLoops() const;

  std::uint32_t index() const { return index_; }
  std::uint32_t generation() const { return generation_; }
  // The system that runs it; nullptr for an empty handle.
  TweenSystem* system() const { return system_; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 private:
  TweenSystem* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
