#pragma once
// Runs listeners for chosen pointer events on its object (and on hits of its
// children that have no handler of their own), e.g. a start area that starts
// play the moment a finger touches it:
//   trigger->AddEntry(kPointerDown, [](const PointerEvent&) { ... });
// Entries run in the order they were added.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_component.h"

namespace engine::ui {

class EventTrigger final : public UiComponent, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  UiRole role() const override { return UiRole::Other; }

  // Returns an id for RemoveEntry.
  std::uint32_t AddEntry(PointerEventType type, Callback callback);
  void RemoveEntry(std::uint32_t id);
  void Clear() { entries_.clear(); }
  std::size_t entryCount() const { return entries_.size(); }

  unsigned pointerEvents() const override;
  void OnPointerEvent(const PointerEvent& event) override;

 private:
  struct Entry {
    std::uint32_t id;
    PointerEventType type;
    Callback callback;
  };
  std::vector<Entry> entries_;
  std::uint32_t nextId_ = 1;
};

}  // namespace engine::ui
