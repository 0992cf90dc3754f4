#pragma once
// Runs routines and delayed calls once per frame, after Update.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_registry.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, const ObjectRegistry& objects) : time_(time), objects_(objects) {
    // Room for a busy scene's routines and calls, so that starting one in play allocates nothing.
    entries_.reserve(kRoutineRoom);
    invokes_.reserve(32);
    StockFrames();
  }
  ~RoutineScheduler();

  // Runs the first step at once. `owner` may be null (an async routine).
  RoutineId Start(Routine routine, Component* owner);
  void Stop(RoutineId id);
  void StopOwnedBy(ObjectId owner);
  // Resumes every routine whose wait is over (never in the frame it suspended).
  void Tick();
  std::size_t Count() const;

  // Delayed calls by name. `method` and `call` must stay valid while the
  // owner lives (a component passes its method table's own name and call).
  void Invoke(ObjectId owner, std::string_view method, const std::function<void()>* call, float delay, float repeatRate);
  void CancelInvoke(ObjectId owner, std::string_view method);  // empty method: all of owner's
  bool IsInvoking(ObjectId owner, std::string_view method) const;
  std::size_t InvokeCount() const { return invokes_.size(); }

 private:
  static constexpr std::size_t kRoutineRoom = 128;
  // Puts blocks for a busy scene's routine frames on this thread's free lists,
  // once per thread: a level end that starts a routine per board cube takes
  // them from there instead of from the heap.
  static void StockFrames();

  struct Entry {
    Routine::Handle handle;
    ObjectId owner;  // invalid for async routines
    bool owned;
    std::uint64_t id;
    bool stopRequested;  // stopped from inside its own step
  };
  struct PendingInvoke {
    ObjectId owner;
    std::string_view method;  // read only while the owner lives
    const std::function<void()>* call;
    double dueAt;
    float repeatRate;  // <= 0: once
    std::uint64_t scheduledFrame;
    std::uint64_t serial;
  };

  // Resumes one step; returns false when the routine has finished.
  bool Resume(Entry& entry);
  void Arm(Routine::promise_type& p);
  bool Ready(const Routine::promise_type& p) const;
  void Kill(Entry& e);
  // Owners are marked by their slot: an owner whose mark is clear owns no
  // routine and no delayed call, so stopping or cancelling its own (done for
  // every component a pool return or a deactivation touches) need not scan.
  // Marks are only ever extra, never missing; they are redone when the lists
  // are compacted.
  void Mark(ObjectId owner) { ownerMarks_[(owner.index >> 6) % kMarkWords] |= std::uint64_t{1} << (owner.index & 63); }
  bool Marked(ObjectId owner) const {
    return (ownerMarks_[(owner.index >> 6) % kMarkWords] >> (owner.index & 63)) & 1;
  }
  void RedoMarks();

  const Time& time_;
  const ObjectRegistry& objects_;
  std::vector<Entry> entries_;
  std::vector<PendingInvoke> invokes_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t running_ = 0;  // id of the routine inside Resume
  bool needsCompact_ = false;
  static constexpr std::size_t kMarkWords = 32;  // 2048 slots before two share a mark
  std::array<std::uint64_t, kMarkWords> ownerMarks_{};
};

}  // namespace engine
