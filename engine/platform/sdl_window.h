#pragma once
// The window with its OpenGL 3.3 core context. Portrait and resizable;
// the renderer letterboxes the logical screen into whatever size it has.
// Create it before the GL backend and destroy it after.

#include <string>

#include "engine/render/letterbox.h"

struct SDL_Window;

namespace engine {

struct WindowConfig {
  std::string title;  // the title bar's text; the app names its window
  int width = 540;   // window size in screen points (--size sets it)
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Whether a window opened now would be seen: false, with the reason, when
  // there is no display (no X or Wayland display named, or only SDL's
  // invisible drivers are left) unless SDL_VIDEODRIVER asks for one. When
  // it finds a display it leaves SDL's video started, for the next Create to
  // take over instead of connecting again.
  static bool DisplayAvailable(std::string& why);
  // The display's refresh rate in frames per second; 60 where unknown.
  int refreshRate() const;

  // Starts SDL's video (and events) and opens the window. False, with a
  // logged error, when there is no display or no GL 3.3 core context.
  bool Create(const WindowConfig& config);
  bool isOpen() const { return window_ != nullptr; }

  // Shows the frame; read screenshots before this.
  void SwapBuffers();
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  void SetTitle(const std::string& title);

  // Window size in screen points (what mouse events report).
  int width() const;
  int height() const;
  // Drawable size in pixels (larger than points on high-DPI screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // The logical screen shown in the window (the runtime's Screen), in
  // pixels; 1080 x 1920 until set.
  void SetLogicalSize(int width, int height) {
    if (width > 0 && height > 0) {
      logicalWidth_ = width;
      logicalHeight_ = height;
    }
  }
  // Where the logical screen sits in the drawable this frame.
  Letterbox letterbox() const;
  // A point in window points (top-left origin) to logical pixels (bottom-left origin).
  glm::vec2 WindowToLogical(glm::vec2 windowPoint) const;
  // The inverse: logical pixels to window points.
  glm::vec2 LogicalToWindow(glm::vec2 logical) const;
  // Whether a logical point lies on the logical screen (not in the bars).
  bool OnLogicalScreen(glm::vec2 logical) const {
    return logical.x >= 0 && logical.y >= 0 && logical.x <= static_cast<float>(logicalWidth_) &&
           logical.y <= static_cast<float>(logicalHeight_);
  }

  SDL_Window* native() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool fullscreen_ = false;
  bool ownsSdlVideo_ = false;
  int logicalWidth_ = 1080;
  int logicalHeight_ = 1920;
};

}  // namespace engine
