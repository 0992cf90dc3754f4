/*
 * Turns a stream of pointer, wheel and key events into state that game code can poll during a
 * frame. The feeding methods tell the observer before they change that state, and Apply sends an
 * event through the same methods, so a replay meets the same rules. BeginFrame clears the edges
 * and the wheel but leaves held state alone, so it has to run before a frame's events are fed, not
 * after.
 */
#include "engine/input/input.h"

#include <cctype>
#include <string>
#include <string_view>

namespace engine {

Key KeyFromName(std::string_view name) {
  std::string n;
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char c : name) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Relies on A to Z being consecutive in Key: "c" gives Key::A + 2.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
  if (n == "space") return Key::Space;
  if (n == "escape" || n == "esc") return Key::Escape;
  if (n == "return" || n == "enter") return Key::Return;
  if (n == "backspace") return Key::Backspace;
  if (n == "left") return Key::Left;
  if (n == "right") return Key::Right;
  if (n == "up") return Key::Up;
  if (n == "down") return Key::Down;
  if (n == "f11") return Key::F11;
  return Key::Unknown;
}

void Input::BeginFrame() {
  primary_.pressed = primary_.released = false;
  secondary_.pressed = secondary_.released = false;
  wheel_ = 0;
  keyDown_.fill(false);
}

void Input::PointerDown(glm::vec2 p) {
  Notify(InputEvent::Type::PointerDown, p);
  // A second down while held raises no new edge, but one raised earlier in this frame survives.
  primary_.pressed = !primary_.held || primary_.pressed;
  primary_.held = true;
  primary_.position = primary_.pressPosition = p;
}
void Input::PointerMove(glm::vec2 p) {
  Notify(InputEvent::Type::PointerMove, p);
  // A release is judged where it happened: a move queued after it in the same
  // frame would otherwise carry the click off its button.
  if (primary_.released && !primary_.held) return;
  primary_.position = p;
}
void Input::PointerUp(glm::vec2 p) {
  Notify(InputEvent::Type::PointerUp, p);
  if (!primary_.held) return;
  primary_.held = false;
  primary_.released = true;
  primary_.position = p;
}

void Input::SecondaryDown(glm::vec2 p) {
  Notify(InputEvent::Type::SecondaryDown, p);
  // The observer has already heard the event, even when it is dropped here.
  if (!multiTouch_) return;
  secondary_.pressed = true;
  secondary_.held = true;
  secondary_.position = secondary_.pressPosition = p;
}
void Input::SecondaryMove(glm::vec2 p) {
  Notify(InputEvent::Type::SecondaryMove, p);
  if (multiTouch_ && secondary_.held) secondary_.position = p;
}
void Input::SecondaryUp() {
  Notify(InputEvent::Type::SecondaryUp, glm::vec2(0.0f));
  if (!secondary_.held) return;
  secondary_.held = false;
  secondary_.released = true;
}

void Input::Wheel(float delta) {
  Notify(InputEvent::Type::Wheel, glm::vec2(delta, 0.0f));
  // Several wheel events in one frame add up: 1 and then 0.5 read as 1.5.
  wheel_ += delta;
}

void Input::KeyDown(Key key) {
  if (key == Key::Unknown) return;
  Notify(InputEvent::Type::KeyDown, glm::vec2(0.0f), key);
  // A repeated down while the key is held raises no second edge. KeyUp leaves keyDown_ alone, so a
  // key tapped within one frame still reads as pressed.
  if (!keyHeld_[Index(key)]) keyDown_[Index(key)] = true;
  keyHeld_[Index(key)] = true;
}
void Input::KeyUp(Key key) {
  if (key == Key::Unknown) return;
  Notify(InputEvent::Type::KeyUp, glm::vec2(0.0f), key);
  keyHeld_[Index(key)] = false;
}

void Input::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::PointerDown: PointerDown(e.value); break;
    case T::PointerMove: PointerMove(e.value); break;
    case T::PointerUp: PointerUp(e.value); break;
    case T::SecondaryDown: SecondaryDown(e.value); break;
    case T::SecondaryMove: SecondaryMove(e.value); break;
    case T::SecondaryUp: SecondaryUp(); break;
    case T::Wheel: Wheel(e.value.x); break;
    case T::KeyDown: KeyDown(e.key); break;
    case T::KeyUp: KeyUp(e.key); break;
  }
}

void Input::SetMultiTouchEnabled(bool enabled) {
  multiTouch_ = enabled;
  // Wiping the whole pointer ends a held second touch without a released edge; its later
  // SecondaryUp then changes no state.
  if (!enabled) secondary_ = Pointer{};
}

}  // namespace engine
