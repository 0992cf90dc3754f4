#pragma once
// Pointer events of the UI. The UI system hit-tests the primary pointer
// (topmost raycast target) and sends each event to the nearest object at or
// above the hit that has a handler for it, to every handler on that object:
//   PointerDown  when the pointer goes down
//   PointerUp    when it goes up, to the object that got the down
//   Click        on release, when the release hits the same handler object
//                as the press and the pointer did not wander off as a drag
//   Drag         every frame the pointer moves while held, to the drag
//                handler found at the press
// Handlers run inside UiSystem::Update; they may create and destroy objects.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine::ui {

enum PointerEventType : std::uint8_t {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kPointerDrag = 1u << 3,
};

struct PointerEvent {
  PointerEventType type = kPointerDown;
  glm::vec2 position{0.0f};       // logical screen pixels, origin bottom-left
  glm::vec2 pressPosition{0.0f};  // where the pointer went down
  glm::vec2 delta{0.0f};          // movement since the previous frame
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Bit set of the PointerEventTypes this handler takes.
  virtual unsigned pointerEvents() const = 0;
  virtual void OnPointerEvent(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
