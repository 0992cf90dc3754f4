#pragma once
// Owns and advances every tween. Register it with the runtime both as a
// system (it advances tweens in Update, after components' Update, routines and
// delayed calls) and as a service:
//   engine::TweenSystem tweens;
//   runtime.AddSystem(&tweens);
//   runtime.SetService<engine::TweenSystem>(&tweens);
// The Tween factory functions use the service of the runtime they are given
// or that their target belongs to; systems of different runtimes never see
// each other's tweens.
//
// Records are pooled: once the pool has grown to the busiest moment, creating,
// running and ending tweens allocates nothing (apart from callbacks whose
// captures do not fit std::function's small buffer).
//
// A tween created during a frame before the system's Update is advanced by
// that frame's delta; one created inside a tween callback waits for the next
// frame.

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/runtime_system.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_record.h"

namespace engine {

class Component;
class GameObject;
class Tween;

// What a new tween acts on: a scene object (transform tweens), a component
// (property tweens) or nothing (values, sequences).
struct TweenTargetRef {
  GameObject* gameObject = nullptr;
  Component* component = nullptr;
};

class TweenSystem final : public RuntimeSystem {
 public:
  explicit TweenSystem(std::size_t reserve = 128);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void Update(float scaledDelta, float unscaledDelta) override;

  // The ease of new tweens (sequences always start Linear). OutQuad by default.
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

  // Kill the running tweens with that id / acting on that object (a sequence
  // counts when any of its tweens acts on it). Without completion their
  // targets keep their current values; with completion they jump to their end
  // values and OnComplete runs. Returns how many were killed.
  int KillById(std::string_view id, bool complete = false);
  int KillById(std::int64_t id, bool complete = false);
  int KillByTarget(const Object& target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const Object& target) const;
  bool IsTweeningId(std::string_view id) const;

  // Running top-level tweens (sequences count once).
  std::size_t ActiveCount() const;
  // Records ever made; stays flat in steady state.
  std::size_t PoolSize() const { return records_.size(); }

  static std::uint64_t HashId(std::string_view id);
  static std::uint64_t HashId(std::int64_t id);

 private:
  friend class TweenHandle;
  int KillByHash(std::uint64_t idHash, bool complete);
  friend class Tween;
  using Record = detail::TweenRecord;

  // Creation, for the Tween factory.
  TweenHandle Create(detail::TweenKind kind, TweenTargetRef target, float duration);
  Record* Resolve(const TweenHandle& h);
  const Record* Resolve(const TweenHandle& h) const;
  TweenHandle HandleOf(std::uint32_t index) { return TweenHandle(this, index, records_[index].generation); }

  // Driving.
  bool TargetAlive(const Record& r) const;
  void Startup(Record& r);
  // Advances a top-level tween by dt; returns false when it has ended.
  bool Advance(std::uint32_t index, float dt);
  // Brings a started tween to `position` seconds after its delay (across loops).
  void GoTo(std::uint32_t index, float position, bool fireCallbacks);
  void Apply(Record& r, float t);  // t: un-eased progress of one loop
  void ApplySequence(std::uint32_t index, float time, bool fireCallbacks);
  void RewindSequence(std::uint32_t index);
  float FullDuration(const Record& r) const;  // -1 when endless
  float SequenceLength(Record& r);
  void SortEntries(Record& r);
  static constexpr std::size_t kEntriesReserved = 4;
  static void ReserveContent(Record& r);
  bool ActsOn(const Record& r, const Object& target) const;

  void KillRecord(std::uint32_t index, bool complete);
  void CompleteRecord(std::uint32_t index);
  void Release(std::uint32_t index);
  void Collect();
  // A nested tween (child) or a callback at `start` seconds of a sequence;
  // neither: an interval that moves the end to `start`.
  void AddEntry(const TweenHandle& sequence, float start, std::uint32_t child, std::function<void()> callback);
  static void Invoke(std::function<void()>& fn);

  std::deque<Record> records_;  // deque: references stay valid while callbacks add records
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;  // top-level tweens in creation order
  std::vector<std::uint32_t> releaseQueue_;
  Ease defaultEase_ = Ease::OutQuad;
  int busy_ = 0;  // > 0 while callbacks may run: releases wait
};

}  // namespace engine
