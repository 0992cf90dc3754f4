#pragma once
// Size of a runtime's logical screen in pixels. Everything screen-space
// (pointer positions, the UI, camera projection) uses these pixels, origin
// bottom-left; the renderer scales this screen into the window with black
// bars. Each runtime has its own: Screen::Of(runtime).

#include "engine/core/runtime.h"

namespace engine {

class Screen {
 public:
  static Screen& Of(Runtime& runtime) { return runtime.State<Screen>(); }
  static const Screen& Of(const Runtime& runtime) { return const_cast<Runtime&>(runtime).State<Screen>(); }

  int width() const { return width_; }
  int height() const { return height_; }
  // Width over height.
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  // Set by the runner before the first frame (--size). Both must be > 0;
  // a non-positive value is ignored.
  void SetSize(int width, int height) {
    if (width > 0 && height > 0) {
      width_ = width;
      height_ = height;
    }
  }

 private:
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace engine
