/*
 * Passes file writes and deletions from the main thread to one worker thread, which loops in Run.
 * Request copies the bytes into a slot for the path; Run swaps them into the slot's second buffer
 * and calls the writer with the mutex released. mutex_ guards slots, queue and counters, while
 * busy_ marks the stretch in which the worker uses a buffer or the disk without it. A failed write
 * goes back to its slot with a retry time, and its message waits there for ReportFailures.
 */
#include "engine/core/save_service.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {
namespace {
bool ReplaceOnDisk(const std::string& path, std::string_view bytes, std::string& error) {
  return ReplaceFileAtomic(path, bytes, error);
}
}  // namespace

SaveService::SaveService(Writer writer) : writer_(writer ? std::move(writer) : Writer(&ReplaceOnDisk)) {}

SaveService::~SaveService() {
  // Flushing first lets queued writes and removals finish and their failures be logged; a file
  // waiting for a retry does not hold it up.
  Flush();
  {
    // Set under the mutex, so the worker cannot check stop_, miss the change and then sleep
    // through the notify.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SaveService::Request(std::string_view path, std::string_view bytes) {
  // Only the main thread requests, so starting the worker here is not racy.
  if (!worker_.joinable()) worker_ = std::thread(&SaveService::Run, this);
  {
    std::lock_guard lock(mutex_);
    Slot* slot = &SlotLocked(path);
    slot->pending.assign(bytes.data(), bytes.size());  // keeps its capacity
    slot->retrying = false;  // these bytes are newer than the ones that failed
    // queued_ counts slots, not requests: three requests for one path before the worker takes it
    // raise it once, and the last bytes win.
    if (!slot->hasPending) {
      slot->hasPending = true;
      ++queued_;
    }
  }
  wake_.notify_one();
}

SaveService::Slot& SaveService::SlotLocked(std::string_view path) {
  for (auto& s : slots_)
    if (s->path == path) return *s;
  slots_.push_back(std::make_unique<Slot>());
  slots_.back()->path = std::string(path);
  return *slots_.back();
}

void SaveService::Reserve(std::string_view path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  Slot& slot = SlotLocked(path);
  slot.pending.reserve(bytes);
  // The worker swaps the two buffers; it is not inside this file's write
  // unless busy.
  if (!busy_) slot.writing.reserve(bytes);
}

void SaveService::Remove(std::string_view path) {
  if (!worker_.joinable()) worker_ = std::thread(&SaveService::Run, this);
  {
    std::lock_guard lock(mutex_);
    for (auto& s : slots_) {
      if (s->path != path) continue;
      if (s->hasPending) --queued_;
      s->hasPending = s->retrying = false;
      // A file gone is not written again: its buffers go too (the one the
      // worker may be writing from stays until it is idle).
      std::string().swap(s->pending);
      if (!busy_) std::string().swap(s->writing);
    }
    removals_.emplace_back(path);
  }
  wake_.notify_one();
}

bool SaveService::Flush() {
  bool ok;
  {
    std::unique_lock lock(mutex_);
    // Slots waiting for a retry are not in queued_, so a failing disk cannot hold the caller here
    // through the backoff.
    idle_.wait(lock, [this] { return queued_ == 0 && removals_.empty() && !busy_; });
    ok = !failedSinceFlush_;
    failedSinceFlush_ = false;
  }
  // Called after the block has released mutex_, which ReportFailures locks again.
  ReportFailures();
  return ok;
}

void SaveService::ReportLocked(std::vector<std::pair<std::string, std::string>>& out) {
  constexpr auto kWarnEvery = std::chrono::minutes(1);
  const auto now = std::chrono::steady_clock::now();
  for (auto& s : slots_) {
    if (!s->failedUnreported) continue;
    s->failedUnreported = false;
    if (s->warned && now - s->lastWarned < kWarnEvery) {
      ++s->failuresNotLogged;
      continue;
    }
    std::string what = std::move(s->error);
    if (s->failuresNotLogged > 0) what += fmt::format(" ({} more failures in the last minute)", s->failuresNotLogged);
    if (s->retrying) what += "; trying again later";
    s->warned = true;
    s->lastWarned = now;
    s->failuresNotLogged = 0;
    out.emplace_back(s->path, std::move(what));
  }
}

std::optional<std::chrono::steady_clock::time_point> SaveService::PromoteDueRetries() {
  const auto now = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> earliest;
  for (auto& s : slots_) {
    if (!s->retrying) continue;
    if (s->retryAt <= now) {
      s->retrying = false;
      s->hasPending = true;
      ++queued_;
    } else if (!earliest || s->retryAt < *earliest) {
      earliest = s->retryAt;
    }
  }
  return earliest;
}

void SaveService::SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
  std::lock_guard lock(mutex_);
  firstRetry_ = first;
  // A longest below first is raised to it: 500 ms and 100 ms give 500 ms for both.
  longestRetry_ = std::max(first, longest);
}

void SaveService::ReportFailures() {
  std::vector<std::pair<std::string, std::string>> failures;  // empty unless something failed
  {
    std::lock_guard lock(mutex_);
    if (writesFailed_ == 0) return;
    ReportLocked(failures);
  }
  for (const auto& [path, error] : failures) Log::Warning("could not save {}: {}", path, error);
}

void SaveService::SetWriter(Writer writer) {
  std::unique_lock lock(mutex_);
  // The wait returns with mutex_ held, so no write can begin before writer_ is replaced; the
  // worker calls writer_ without the lock.
  idle_.wait(lock, [this] { return queued_ == 0 && removals_.empty() && !busy_; });
  writer_ = writer ? std::move(writer) : Writer(&ReplaceOnDisk);
}

std::uint64_t SaveService::writesDone() const {
  std::lock_guard lock(mutex_);
  return writesDone_;
}

std::uint64_t SaveService::writesFailed() const {
  std::lock_guard lock(mutex_);
  return writesFailed_;
}

void SaveService::Run() {
  std::unique_lock lock(mutex_);
  std::size_t next = 0;  // round robin: a file saved every frame cannot starve another
  for (;;) {
    for (;;) {
      const auto nextRetry = PromoteDueRetries();
      if (queued_ > 0 || !removals_.empty() || stop_) break;
      if (nextRetry) wake_.wait_until(lock, *nextRetry);
      else wake_.wait(lock);
    }
    // Removals go before writes, so a file requested again after its Remove is deleted first and
    // written afterwards.
    if (!removals_.empty()) {
      const std::string path = std::move(removals_.front());
      removals_.erase(removals_.begin());
      busy_ = true;
      lock.unlock();
      std::error_code ec;
      std::filesystem::remove(path, ec);  // gone already is as good
      lock.lock();
      busy_ = false;
      if (queued_ == 0 && removals_.empty()) idle_.notify_all();
      continue;
    }
    if (queued_ == 0) return;  // stopping, and nothing is left (a retry still waiting is given up)
    Slot* slot = nullptr;
    for (std::size_t i = 0; i < slots_.size() && !slot; ++i) {
      // With three slots and next at 2, a pending slot 0 is found at i = 1 and next becomes 1, so
      // the following search starts one past the file just taken.
      Slot* s = slots_[(next + i) % slots_.size()].get();
      if (s->hasPending) {
        slot = s;
        next = (next + i + 1) % slots_.size();
      }
    }
    slot->pending.swap(slot->writing);  // both buffers keep their capacity
    slot->hasPending = false;
    --queued_;
    busy_ = true;
    lock.unlock();

    std::string error;  // allocates only when a write fails
    // Runs without the mutex so Request need not wait for the disk. The slot's address holds
    // because slots_ stores pointers, and while busy_ is set the other methods leave writing
    // alone.
    const bool ok = writer_(slot->path, slot->writing, error);

    lock.lock();
    busy_ = false;
    if (ok) {
      ++writesDone_;
      slot->backoff = std::chrono::milliseconds(0);
    } else {
      ++writesFailed_;
      slot->error = std::move(error);
      slot->failedUnreported = true;
      failedSinceFlush_ = true;
      // Tried again later unless newer bytes already wait.
      if (!slot->hasPending) {
        slot->pending.swap(slot->writing);
        // With the default delays, successive retried failures wait 1, 2, 4, 8, 16, 32 and then 60
        // seconds, as 64 is capped; a success sets the backoff to zero again.
        slot->backoff = slot->backoff.count() == 0 ? firstRetry_ : std::min(slot->backoff * 2, longestRetry_);
        slot->retryAt = std::chrono::steady_clock::now() + slot->backoff;
        slot->retrying = true;
      }
    }
    if (queued_ == 0 && removals_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
