#include "engine/ui/event_trigger.h"

#include <algorithm>

namespace engine::ui {

std::uint32_t EventTrigger::AddEntry(PointerEventType type, Callback callback) {
  entries_.push_back({nextId_, type, std::move(callback)});
  return nextId_++;
}

void EventTrigger::RemoveEntry(std::uint32_t id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

unsigned EventTrigger::pointerEvents() const {
  unsigned mask = 0;
  for (const Entry& e : entries_) mask |= e.type;
  return mask;
}

void EventTrigger::OnPointerEvent(const PointerEvent& event) {
  // A listener may add or remove entries: walk a count fixed at the start and
  // look entries up by position each time.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].type != event.type || !entries_[i].callback) continue;
    Callback cb = entries_[i].callback;  // survives removal of the entry meanwhile
    cb(event);
  }
}

}  // namespace engine::ui
