/*
 * Drains the SDL event queue into Input calls and window flags, turning mouse and touch into one
 * primary pointer plus an optional second finger, in logical screen coordinates. Poll does the
 * translation and remembers between calls whether the window has focus, whether the mouse button
 * is held and which fingers are tracked; a negative finger id means none. The mouse and the
 * primary finger exclude each other, so a press by one blocks a primary press by the other until
 * it is released. Push queues synthetic events that reach Input through the same Poll path as real
 * ones.
 */
#include "engine/platform/sdl_event_pump.h"

#include <SDL.h>

#include "engine/platform/sdl_window.h"

namespace engine {

// Maps by keycode, not physical position, so the result follows the keyboard layout.
Key SdlEventPump::MapKey(std::int32_t k) {
  // Works by offset, so Key's letters must stay consecutive and in order, as must its digits
  // below: SDLK_c is 2 past SDLK_a and gives Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

// Takes p in window coordinates, not logical ones, since Poll converts later. Returns false for an
// unknown event name and also when SDL filters out or fails to queue the event.
bool SdlEventPump::Push(const SdlWindow& window, std::string_view event, glm::vec2 p) {
  SDL_Event e{};
  // Id 0 stands for no window when the native handle is null.
  const Uint32 windowId = window.native() ? SDL_GetWindowID(window.native()) : 0;
  const auto button = [&](Uint32 type, Uint32 which) {
    e.type = type;
    e.button.windowID = windowId;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
  };
  const auto finger = [&](Uint32 type) {
    e.type = type;
    e.tfinger.touchId = 1;
    // The fixed id lets a pushed move or release match the earlier press. It also means pushed
    // events describe a single finger; it becomes the secondary one only if the mouse button is
    // already down.
    e.tfinger.fingerId = 1;
    // SDL touch positions run from 0 to 1, so x = 400 in an 800 wide window is sent as 0.5 and
    // Poll multiplies it back to 400. A zero-sized window gives 0 instead of dividing by zero.
    e.tfinger.x = window.width() > 0 ? p.x / static_cast<float>(window.width()) : 0.0f;
    e.tfinger.y = window.height() > 0 ? p.y / static_cast<float>(window.height()) : 0.0f;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    e.tfinger.windowID = windowId;
  };
  if (event == "mousedown") button(SDL_MOUSEBUTTONDOWN, 0);
  else if (event == "mouseup") button(SDL_MOUSEBUTTONUP, 0);
  else if (event == "touchmousedown") button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
  else if (event == "touchmouseup") button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
  else if (event == "mousemove") {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
  } else if (event == "fingerdown") finger(SDL_FINGERDOWN);
  else if (event == "fingermove") finger(SDL_FINGERMOTION);
  else if (event == "fingerup") finger(SDL_FINGERUP);
  else return false;
  return SDL_PushEvent(&e) == 1;
}

// Empties the queue in one call, so the returned flags sum up everything since the previous Poll;
// a focus loss and a gain can both be set.
WindowEvents SdlEventPump::Poll(SdlWindow& window, Input& input) {
  WindowEvents out;
  SDL_Event e;
  // Fingers report positions normalised to the window.
  const auto fingerPoint = [&](float nx, float ny) {
    return window.WindowToLogical({nx * static_cast<float>(window.width()), ny * static_cast<float>(window.height())});
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.quitRequested = true; break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // Reported only on a change, so repeated focus events from SDL raise the flag once.
            if (focused_) out.focusLost = true;
            focused_ = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!focused_) out.focusGained = true;
            focused_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: out.resized = true; break;
          case SDL_WINDOWEVENT_CLOSE: out.quitRequested = true; break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; handling those as
        // well as the finger events would press twice for one touch.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || primaryFinger_ >= 0) break;
        {
          const glm::vec2 p = window.WindowToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
          // A press in the black bars is not on the game's screen.
          if (!window.OnLogicalScreen(p)) break;
          // Set only for accepted presses, so the release of a press that began in the black bars
          // is ignored too.
          mouseDown_ = true;
          input.PointerDown(p);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        // There is no screen check on release: a drag that ends in the black bars must still lift
        // the pointer.
        input.PointerUp(window.WindowToLogical({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_ >= 0) break;
        input.PointerMove(window.WindowToLogical({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        input.Wheel(e.wheel.preciseY);
        break;
      case SDL_FINGERDOWN: {
        const glm::vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
        if (!window.OnLogicalScreen(p)) break;
        // The first finger becomes the primary pointer unless the mouse holds it, and the next
        // becomes the secondary. With fingers 5, 8 and 9 down in that order, 5 is primary, 8
        // secondary and 9 ignored.
        if (primaryFinger_ < 0 && !mouseDown_) {
          primaryFinger_ = e.tfinger.fingerId;
          input.PointerDown(p);
        } else if (secondaryFinger_ < 0 && e.tfinger.fingerId != primaryFinger_) {
          secondaryFinger_ = e.tfinger.fingerId;
          input.SecondaryDown(p);
        }
        break;
      }
      case SDL_FINGERMOTION: {
        const glm::vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
        // Movement of untracked fingers matches neither id and is dropped.
        if (e.tfinger.fingerId == primaryFinger_) input.PointerMove(p);
        else if (e.tfinger.fingerId == secondaryFinger_) input.SecondaryMove(p);
        break;
      }
      case SDL_FINGERUP: {
        const glm::vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
        if (e.tfinger.fingerId == primaryFinger_) {
          // The secondary finger is not promoted when the primary lifts; it keeps its role, and
          // the next new finger becomes primary.
          primaryFinger_ = -1;
          input.PointerUp(p);
        } else if (e.tfinger.fingerId == secondaryFinger_) {
          secondaryFinger_ = -1;
          input.SecondaryUp();
        }
        break;
      }
      case SDL_KEYDOWN: {
        // Auto-repeat is skipped, so holding a key gives one KeyDown and holding F11 toggles
        // fullscreen once.
        if (e.key.repeat) break;
        const Key k = MapKey(e.key.keysym.sym);
        if (k == Key::F11) window.ToggleFullscreen();
        // F11 is passed on as well, so the game sees the key in addition to the toggle.
        if (k != Key::Unknown) input.KeyDown(k);
        break;
      }
      case SDL_KEYUP: {
        const Key k = MapKey(e.key.keysym.sym);
        if (k != Key::Unknown) input.KeyUp(k);
        break;
      }
      default: break;
    }
  }
  return out;
}

}  // namespace engine
