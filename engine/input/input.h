#pragma once
// Pointer and key state for one frame. Backends (the SDL event pump, the
// script driver) feed it before Runtime::Tick; game code reads it.
// Screen positions are in pixels of the logical screen, origin bottom-left.

#include <array>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class Key : std::uint8_t {
  Unknown = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Escape, Return, Backspace, Left, Right, Up, Down, F11,
  Count
};

// "W", "1", "space", "escape"...; Key::Unknown for anything else.
Key KeyFromName(std::string_view name);

// One event as it was fed to the input: what a recorder keeps and a replay
// feeds back through Apply.
struct InputEvent {
  enum class Type : std::uint8_t {
    PointerDown, PointerMove, PointerUp, SecondaryDown, SecondaryMove, SecondaryUp, Wheel, KeyDown, KeyUp
  };
  Type type = Type::PointerMove;
  Key key = Key::Unknown;  // KeyDown, KeyUp
  glm::vec2 value{0.0f};   // a position; the wheel's delta in x
};

// Hears every event fed to the input, before it takes effect. Called on the
// thread that feeds the input; must not feed the input itself.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void OnInput(const InputEvent& event) = 0;
};

struct Pointer {
  bool pressed = false;   // went down this frame
  bool held = false;      // is down
  bool released = false;  // went up this frame
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
};

class Input {
 public:
  // Clears the per-frame edges; call once before feeding a frame's events.
  void BeginFrame();

  // Primary pointer: mouse button or first touch.
  void PointerDown(glm::vec2 position);
  void PointerMove(glm::vec2 position);
  void PointerUp(glm::vec2 position);
  // Second touch, for pinching; ignored while multi-touch is off.
  void SecondaryDown(glm::vec2 position);
  void SecondaryMove(glm::vec2 position);
  void SecondaryUp();
  void Wheel(float delta);
  void KeyDown(Key key);
  void KeyUp(Key key);

  // Feeds one event as the method of its type would.
  void Apply(const InputEvent& event);
  // At most one observer (a replay recorder); nullptr removes it.
  void SetObserver(InputObserver* observer) { observer_ = observer; }

  const Pointer& pointer() const { return primary_; }
  const Pointer& secondary() const { return secondary_; }
  float wheel() const { return wheel_; }
  bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
  bool GetKey(Key key) const { return keyHeld_[Index(key)]; }

  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled);

 private:
  static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
  void Notify(InputEvent::Type type, glm::vec2 value, Key key = Key::Unknown) {
    if (observer_) observer_->OnInput(InputEvent{type, key, value});
  }
  InputObserver* observer_ = nullptr;
  Pointer primary_, secondary_;
  float wheel_ = 0;
  bool multiTouch_ = true;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown_{}, keyHeld_{};
};

}  // namespace engine
