#pragma once
// Size of the logical screen in pixels. Everything screen-space (pointer
// positions, the UI, camera projection) uses these pixels, origin bottom-left;
// the renderer scales this screen into the window with black bars.

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // Width over height.
  static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
  // Set by the runner before the first frame (--size). Both must be > 0;
  // a non-positive value is ignored.
  static void SetSize(int width, int height) {
    if (width > 0 && height > 0) {
      width_ = width;
      height_ = height;
    }
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine
