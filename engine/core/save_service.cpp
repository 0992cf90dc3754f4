#include "engine/core/save_service.h"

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
  Flush();
  {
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
    Slot* slot = nullptr;
    for (auto& s : slots_) {
      if (s->path == path) {
        slot = s.get();
        break;
      }
    }
    if (!slot) {
      slots_.push_back(std::make_unique<Slot>());
      slot = slots_.back().get();
      slot->path = std::string(path);
    }
    slot->pending.assign(bytes.data(), bytes.size());  // keeps its capacity
    if (!slot->hasPending) {
      slot->hasPending = true;
      ++queued_;
    }
  }
  wake_.notify_one();
}

bool SaveService::Flush() {
  bool ok;
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_ == 0 && !busy_; });
    ok = !failedSinceFlush_;
    failedSinceFlush_ = false;
  }
  ReportFailures();
  return ok;
}

void SaveService::ReportLocked(std::vector<std::pair<std::string, std::string>>& out) {
  for (auto& s : slots_) {
    if (!s->failedUnreported) continue;
    s->failedUnreported = false;
    out.emplace_back(s->path, std::move(s->error));
  }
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
  idle_.wait(lock, [this] { return queued_ == 0 && !busy_; });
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
    wake_.wait(lock, [this] { return stop_ || queued_ > 0; });
    if (queued_ == 0) return;  // stopping, and nothing is left
    Slot* slot = nullptr;
    for (std::size_t i = 0; i < slots_.size() && !slot; ++i) {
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
    const bool ok = writer_(slot->path, slot->writing, error);

    lock.lock();
    busy_ = false;
    if (ok) {
      ++writesDone_;
    } else {
      ++writesFailed_;
      slot->error = std::move(error);
      slot->failedUnreported = true;
      failedSinceFlush_ = true;
    }
    if (queued_ == 0) idle_.notify_all();
  }
}

}  // namespace engine
