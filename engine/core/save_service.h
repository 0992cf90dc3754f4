#pragma once
// Writes the game's files off the frame. The caller serialises on the main
// thread (so the bytes are one consistent state) and hands them over; a
// worker thread replaces the file atomically and syncs it. A newer request
// for a file replaces one that has not started yet, so a burst of saves
// costs one write. Buffers are kept per file: a save of the same size as the
// last one allocates nothing.
//
// Failed writes are reported (logged) on the main thread, at the next
// request, flush or ReportFailures; nothing is thrown into the frame. A file
// that failed is tried again by the worker, after 1 s and then twice as long
// each time up to a minute (a full disk must not cost a write a frame), and
// its failures are logged at most once a minute.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class SaveService {
 public:
  // Replaces the file at `path` with `bytes` for good; on failure leaves the
  // old file and says why in `error`. Runs on the worker thread.
  using Writer = std::function<bool(const std::string& path, std::string_view bytes, std::string& error)>;

  // Without a writer, files are replaced with ReplaceFileAtomic.
  explicit SaveService(Writer writer = {});
  // Writes everything requested, then stops the worker.
  ~SaveService();
  SaveService(const SaveService&) = delete;
  SaveService& operator=(const SaveService&) = delete;

  // Main thread. Copies `bytes`; never waits for the disk.
  void Request(std::string_view path, std::string_view bytes);
  // Main thread. Makes room for a file of up to `bytes`, so that requests
  // for it up to that size allocate nothing (a file written again and again
  // as it grows, like a replay).
  void Reserve(std::string_view path, std::size_t bytes);
  // Main thread. Deletes the file off the frame, after any write of it
  // already started; a write requested but not yet started is dropped.
  // A file that is not there is no failure.
  void Remove(std::string_view path);
  // Blocks until everything requested so far is on disk or has failed.
  // False when a write failed since the last flush.
  bool Flush();
  // Logs the writes that failed since the last report.
  void ReportFailures();
  // Waits for pending writes, then writes through `writer` from now on.
  void SetWriter(Writer writer);
  // The first wait before a failed file is tried again, and the longest.
  void SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest);

  // Counters since construction (tests, diagnostics).
  std::uint64_t writesDone() const;
  std::uint64_t writesFailed() const;

 private:
  struct Slot {
    std::string path;
    std::string pending;  // latest bytes not yet taken by the worker
    std::string writing;  // bytes the worker is writing (swapped with pending)
    std::string error;
    bool hasPending = false;
    bool failedUnreported = false;
    // Failed and waiting to be tried again (its bytes are in `pending`).
    bool retrying = false;
    std::chrono::steady_clock::time_point retryAt{};
    std::chrono::milliseconds backoff{0};
    bool warned = false;
    std::chrono::steady_clock::time_point lastWarned{};
    std::uint64_t failuresNotLogged = 0;
  };
  void Run();
  void ReportLocked(std::vector<std::pair<std::string, std::string>>& out);
  Slot& SlotLocked(std::string_view path);
  // Queues the failed files whose wait is over; the earliest wait left, if any.
  std::optional<std::chrono::steady_clock::time_point> PromoteDueRetries();

  Writer writer_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits for work
  std::condition_variable idle_;  // Flush waits for the worker
  std::vector<std::unique_ptr<Slot>> slots_;  // one per file; few, never removed
  std::thread worker_;  // started by the first request
  int queued_ = 0;      // slots with pending bytes
  std::vector<std::string> removals_;  // files to delete, oldest first
  bool busy_ = false;   // the worker is inside a write
  bool stop_ = false;
  bool failedSinceFlush_ = false;
  std::uint64_t writesDone_ = 0, writesFailed_ = 0;
  std::chrono::milliseconds firstRetry_{1000}, longestRetry_{60000};
};

}  // namespace engine
