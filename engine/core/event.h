#pragma once
// Multicast event. Handlers run in the order they were added; a raise sees the
// handler list as it was when the raise began (handlers added meanwhile run
// from the next raise on, handlers removed meanwhile are skipped). Raising an
// event with no handlers does nothing.
//
// Subscribe() returns a Subscription that removes the handler when it goes
// away, so a component that owns its Subscription can never be called after
// its destruction. Add() is for handlers that live as long as the event.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Release();
      core_ = std::move(o.core_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Release(); }

  void Release() {
    if (id_ != 0) {
      if (auto core = core_.lock()) core->Remove(id_);
    }
    id_ = 0;
    core_.reset();
  }
  bool IsActive() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::EventCore> core_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Adds a handler for the event's whole life; returns an id for Remove().
  std::uint64_t Add(Handler handler) { return core_->Add(std::move(handler)); }
  void Remove(std::uint64_t id) { core_->Remove(id); }
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    return Subscription(core_, core_->Add(std::move(handler)));
  }
  void Clear() { core_->Clear(); }

  bool Empty() const { return core_->LiveCount() == 0; }
  std::size_t Count() const { return core_->LiveCount(); }

  // Exceptions from a handler propagate to the raiser; the handlers after it
  // do not run for that raise.
  void Raise(Args... args) {
    // Keep the core alive even if a handler destroys the event's owner.
    std::shared_ptr<Core> core = core_;
    core->Raise(args...);
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
  };

  struct Core final : detail::EventCore {
    std::vector<std::shared_ptr<Slot>> slots;  // shared: a raise keeps a running handler alive
    std::uint64_t next_id = 1;
    int raising = 0;
    bool needs_compact = false;

    std::uint64_t Add(Handler h) {
      slots.push_back(std::make_shared<Slot>(Slot{next_id, std::move(h)}));
      return next_id++;
    }
    void Remove(std::uint64_t id) override {
      for (auto& s : slots) {
        if (s->id == id) {
          s->id = 0;
          if (raising > 0) {
            needs_compact = true;  // the running raise still indexes the vector
          } else {
            Compact();
          }
          return;
        }
      }
    }
    void Clear() {
      for (auto& s : slots) s->id = 0;
      if (raising > 0) needs_compact = true; else Compact();
    }
    std::size_t LiveCount() const {
      std::size_t n = 0;
      for (const auto& s : slots) n += s->id != 0;
      return n;
    }
    void Compact() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return s->id == 0; });
      needs_compact = false;
    }
    void Raise(Args... args) {
      struct Depth {
        Core& c;
        explicit Depth(Core& core) : c(core) { ++c.raising; }
        ~Depth() {
          if (--c.raising == 0 && c.needs_compact) c.Compact();
        }
      } depth(*this);
      const std::size_t count = slots.size();
      for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Slot> slot = slots[i];  // survives reallocation by Add()
        if (slot->id == 0) continue;
        slot->handler(args...);
      }
    }
  };

  std::shared_ptr<Core> core_;
};

}  // namespace engine
