#pragma once
// Reads SDL's event queue once per frame and feeds engine::Input: the mouse
// (left button) or the first finger is the primary pointer, a second finger
// the secondary one; positions are converted through the letterbox to
// logical pixels (origin bottom-left). Touches that SDL also reports as mouse
// events are taken once, from the touch. F11 toggles fullscreen.
//
// Per frame: input.BeginFrame(); WindowEvents e = pump.Poll(window, input);
// then react to e (quit, pause while unfocused) and tick the runtime.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {

class SdlWindow;

struct WindowEvents {
  bool quitRequested = false;  // window closed or the system asked to quit
  bool focusLost = false;      // went to the background this frame
  bool focusGained = false;    // came back this frame
  bool resized = false;
};

class SdlEventPump {
 public:
  WindowEvents Poll(SdlWindow& window, Input& input);
  bool focused() const { return focused_; }

  // Puts a real event on SDL's queue, as the system would, for scripted
  // windowed runs: mousedown, mouseup, mousemove, fingerdown, fingermove,
  // fingerup, and touchmousedown / touchmouseup (SDL's mouse copy of a touch).
  // The point is in window points, origin top-left. False for other names.
  static bool Push(const SdlWindow& window, std::string_view event, glm::vec2 windowPoint);

  // The engine key for an SDL keycode; Key::Unknown for the rest.
  static Key MapKey(std::int32_t sdlKeycode);

 private:
  std::int64_t primaryFinger_ = -1;
  std::int64_t secondaryFinger_ = -1;
  bool mouseDown_ = false;
  bool focused_ = true;
};

}  // namespace engine
