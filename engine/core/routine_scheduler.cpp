/*
 * Steps coroutines and fires delayed calls, both kept in vectors that Tick walks by index. Start
 * appends an entry and runs its first step through Resume, which has Arm turn the wait just chosen
 * into a wake time; later Ticks ask Ready before resuming again. A routine or call that ends is
 * blanked in place (empty handle, serial 0) and erased at the end of Tick, so indexes stay good
 * while steps start and stop others. References may not, since a step can grow either vector.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/recycled_blocks.h"

namespace engine {

// Once this returns, the coroutine goes on to final_suspend, so Resume sees done() and the frame
// is destroyed as after a normal end.
void Routine::promise_type::unhandled_exception() {
  // A routine must not throw; log it and let the routine end instead of
  // taking the frame loop down.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("routine ended by exception: {}", e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

void RoutineScheduler::StockFrames() {
  thread_local const bool stocked = [] {
    // The game's routine frames are 100 to 750 bytes; a frame of a few
    // kilobytes is rare, so its classes get only a few.
    for (std::size_t size = 64; size <= 512; size *= 2) RecycledBlocks::Reserve(size, kRoutineRoom);
    for (std::size_t size = 1024; size <= 4096; size *= 2) RecycledBlocks::Reserve(size, 16);
    return true;
  }();
  (void)stocked;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

void RoutineScheduler::Arm(Routine::promise_type& p) {
  p.suspendedFrame = time_.frameCount;
  // The clock is read after the step, so the wait counts from the suspension: 1.5 game seconds
  // asked for at time 10 give wakeAt 11.5.
  if (p.wait == WaitKind::GameSeconds) p.wakeAt = time_.time + p.pendingSeconds;
  if (p.wait == WaitKind::RealSeconds) p.wakeAt = time_.unscaledTime + p.pendingSeconds;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
  // Never resume in the frame that suspended: a wait of 0 still waits a frame.
  if (p.suspendedFrame >= time_.frameCount) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return time_.time + 1e-9 >= p.wakeAt;
    case WaitKind::RealSeconds: return time_.unscaledTime + 1e-9 >= p.wakeAt;
    // An empty condition counts as met; calling an empty std::function would throw.
    case WaitKind::Until: return !p.until || p.until();
  }
  return true;
}

bool RoutineScheduler::Resume(Entry& entry) {
  Routine::Handle h = entry.handle;
  h.promise().wait = WaitKind::None;
  // A step may start another routine, whose first step runs inside this
  // one: the outer routine is running again once the inner step returns.
  const std::uint64_t outer = running_;
  running_ = entry.id;
  h.resume();
  running_ = outer;
  // The final suspend keeps a finished frame in existence, so it can still be asked here;
  // destroying it is left to Start or Tick.
  if (h.done()) return false;
  Arm(h.promise());
  return true;
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{h, owner ? owner->Id() : ObjectId{}, owner != nullptr, id, false});
  if (owner) Mark(owner->Id());
  // Copy: the first step may start routines and reallocate entries_.
  Entry entry = entries_.back();
  // Nested starts append and nothing is erased before the end of Tick, so the index still finds
  // this entry after the vector has moved.
  const std::size_t index = entries_.size() - 1;
  const bool alive = Resume(entry);
  Entry& stored = entries_[index];
  if (!alive || stored.stopRequested) {
    h.destroy();
    stored.handle = {};
    needsCompact_ = true;
    if (!alive) return {};
  }
  return RoutineId{id};
}

void RoutineScheduler::Kill(Entry& e) {
  if (!e.handle) return;
  // Destroying a coroutine while it executes is undefined, so the flag leaves that to Start or
  // Tick after Resume returns.
  if (e.id == running_) {
    e.stopRequested = true;  // destroyed once it suspends
    return;
  }
  e.handle.destroy();
  e.handle = {};
  needsCompact_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e.id == id.value) Kill(e);
}

void RoutineScheduler::StopOwnedBy(ObjectId owner) {
  // Slots 2048 apart share a mark (70 and 2118 both use bit 6 of word 1), so a set mark still
  // needs the owner comparison below.
  if (!Marked(owner)) return;
  for (auto& e : entries_)
    if (e.owned && e.owner == owner) Kill(e);
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.handle); }));
}

void RoutineScheduler::Tick() {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle) continue;
    if (entries_[i].owned && !objects_.Resolve(entries_[i].owner)) {
      Kill(entries_[i]);
      continue;
    }
    if (!Ready(entries_[i].handle.promise())) continue;
    Entry entry = entries_[i];
    const bool alive = Resume(entry);
    Entry& stored = entries_[i];
    if (!alive || stored.stopRequested) {
      stored.stopRequested = false;
      stored.handle.destroy();
      stored.handle = {};
      needsCompact_ = true;
    }
  }

  // Delayed calls: fire in scheduling order; calls scheduled this frame wait.
  const std::size_t invokeCount = invokes_.size();
  for (std::size_t i = 0; i < invokeCount && i < invokes_.size(); ++i) {
    PendingInvoke& p = invokes_[i];
    if (p.serial == 0 || p.scheduledFrame >= time_.frameCount || time_.time + 1e-9 < p.dueAt) continue;
    if (!objects_.Resolve(p.owner)) {
      p.serial = 0;
      continue;
    }
    // Copied out, and p updated, before the call runs: the call may schedule another and move
    // invokes_, leaving p dangling. Updating first also lets a repeating call cancel itself.
    const std::function<void()>* call = p.call;
    if (p.repeatRate > 0) {
      // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with rate
      // 0.5 and fired at 1.1, it is next due at 1.5.
      p.dueAt += p.repeatRate;
      p.scheduledFrame = time_.frameCount;
    } else {
      p.serial = 0;
    }
    if (call && *call) (*call)();
  }
  const std::size_t invokesBefore = invokes_.size();
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.serial == 0; });
  const bool invokesGone = invokes_.size() != invokesBefore;

  if (needsCompact_) {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    needsCompact_ = false;
    RedoMarks();
  } else if (invokesGone) {
    RedoMarks();
  }
}

void RoutineScheduler::RedoMarks() {
  // One bit may stand for several owners, so it cannot be cleared when one of them is done; the
  // marks are rebuilt from what is left.
  ownerMarks_.fill(0);
  for (const Entry& e : entries_)
    if (e.owned) Mark(e.owner);
  for (const PendingInvoke& p : invokes_) Mark(p.owner);
}

void RoutineScheduler::Invoke(ObjectId owner, std::string_view method, const std::function<void()>* call, float delay,
                              float repeatRate) {
  invokes_.push_back(PendingInvoke{owner, method, call, time_.time + std::max(0.0f, delay), repeatRate,
                                   time_.frameCount, nextSerial_++});
  Mark(owner);
}

void RoutineScheduler::CancelInvoke(ObjectId owner, std::string_view method) {
  if (!Marked(owner)) return;
  // Blanked rather than erased, since this may run from a call inside Tick's loop. The owner is
  // compared first, so other owners' method text is not read.
  for (auto& p : invokes_)
    if (p.owner == owner && (method.empty() || p.method == method)) p.serial = 0;
}

bool RoutineScheduler::IsInvoking(ObjectId owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return p.serial != 0 && p.owner == owner && (method.empty() || p.method == method);
  });
}

}  // namespace engine
