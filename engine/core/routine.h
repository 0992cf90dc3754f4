#pragma once
// Routines: C++20 coroutines that wait on game time, real time or frames.
//
//   engine::Routine Blink(Handle<GameObject> target) {
//     co_await engine::WaitForSeconds{1.0f};
//     if (auto* go = target.Get()) go->SetActive(false);  // the target may be gone
//   }
//   component.StartRoutine(Blink(someObject));
//
// A routine started on a component runs its first step at once, then resumes
// on the main thread in later frames. It is stopped (its frame destroyed)
// when the component's object is deactivated or destroyed. Routines started
// with Runtime::StartAsync belong to no object and must check their handles.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/recycled_blocks.h"

namespace engine {

enum class WaitKind : std::uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until };

struct WaitForSeconds { float seconds; };          // game time: stops while timeScale is 0
struct WaitForSecondsRealtime { float seconds; };  // real time
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };  // checked once per frame

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;            // in the clock of `wait`
    float pendingSeconds = 0;     // converted to wakeAt by the scheduler
    std::uint64_t suspendedFrame = 0;
    std::function<bool()> until;

    // Frames come from recycled blocks: a routine started in play (a delayed
    // call, a wait) allocates nothing once the game is warm.
    static void* operator new(std::size_t size) { return RecycledBlocks::Allocate(size); }
    static void operator delete(void* frame) noexcept { RecycledBlocks::Free(frame); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w) {
      wait = WaitKind::GameSeconds;
      pendingSeconds = w.seconds;
      return {};
    }
    Awaiter await_transform(WaitForSecondsRealtime w) {
      wait = WaitKind::RealSeconds;
      pendingSeconds = w.seconds;
      return {};
    }
    Awaiter await_transform(NextFrame) {
      wait = WaitKind::NextFrame;
      return {};
    }
    Awaiter await_transform(WaitUntil w) {
      wait = WaitKind::Until;
      until = std::move(w.condition);
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_{};
};

// Identifies a running routine; stale ids are ignored by StopRoutine.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace engine
