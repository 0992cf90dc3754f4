#include "engine/platform/sdl_window.h"

#include <atomic>
#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {
// SDL's video is process-wide already. A display check that found a display
// keeps video started for the window that follows, which takes it over:
// starting it again means a second connection to the display server.
std::atomic<bool> videoKeptForWindow{false};
}  // namespace

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (ownsSdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::DisplayAvailable(std::string& why) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;  // asked for explicitly, invisible or not
#if defined(__linux__)
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) {
    why = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display: ") + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    why = "no display (only SDL's invisible video driver is available)";
    return false;
  }
  // Left started for the window (checked twice, it is still started once).
  if (videoKeptForWindow.exchange(true)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

bool SdlWindow::Create(const WindowConfig& config) {
  if (window_) return true;
  // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the event
  // pump drops those, so keep the hint's default but never synthesise touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("window: cannot start video: {}", SDL_GetError());
    return false;
  }
  ownsSdlVideo_ = true;
  // The display check's start of video is this window's now.
  if (videoKeptForWindow.exchange(false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth and no multisampling in the window: the renderer draws into a
  // multisampled framebuffer of its own and resolves it here. A multisampled
  // window takes the driver far longer to open, and the first frame waits on it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = config.width > 0 ? config.width : 540, h = config.height > 0 ? config.height : 960;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    Log::Error("window: cannot open a window: {}", SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error("window: no OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  fullscreen_ = config.fullscreen;
  return true;
}

void SdlWindow::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

int SdlWindow::width() const {
  int w = 0;
  if (window_) SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}
int SdlWindow::height() const {
  int h = 0;
  if (window_) SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}
int SdlWindow::drawableWidth() const {
  int w = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, nullptr);
  return w;
}
int SdlWindow::drawableHeight() const {
  int h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, nullptr, &h);
  return h;
}

Letterbox SdlWindow::letterbox() const {
  return Letterbox::Fit(drawableWidth(), drawableHeight(), logicalWidth_, logicalHeight_);
}

glm::vec2 SdlWindow::WindowToLogical(glm::vec2 p) const {
  // Events come in points; the letterbox is in drawable pixels.
  const int w = width(), h = height();
  const int dw = drawableWidth(), dh = drawableHeight();
  const glm::vec2 toPixels{w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f,
                           h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f};
  return letterbox().WindowToLogical(p * toPixels, dh);
}

glm::vec2 SdlWindow::LogicalToWindow(glm::vec2 logical) const {
  const int w = width(), h = height();
  const int dw = drawableWidth(), dh = drawableHeight();
  const Letterbox box = letterbox();
  const glm::vec2 pixels{static_cast<float>(box.x) + logical.x * box.scale,
                         static_cast<float>(dh) - (static_cast<float>(box.y) + logical.y * box.scale)};
  return {dw > 0 ? pixels.x * static_cast<float>(w) / static_cast<float>(dw) : pixels.x,
          dh > 0 ? pixels.y * static_cast<float>(h) / static_cast<float>(dh) : pixels.y};
}

}  // namespace engine
