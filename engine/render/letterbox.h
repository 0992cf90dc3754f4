#pragma once
// Where the logical screen lands in a window: scaled uniformly to fit,
// centred, with black bars on the other axis. Window pixels have their origin
// at the top-left (as windows report them); logical pixels at the bottom-left.

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Letterbox {
  // The logical screen's rectangle in window pixels, bottom-left origin (as
  // glViewport expects).
  int x = 0, y = 0, width = 1, height = 1;
  float scale = 1;  // window pixels per logical pixel

  static Letterbox Fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
    Letterbox b;
    if (windowWidth <= 0 || windowHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return b;
    b.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(logicalWidth),
                       static_cast<float>(windowHeight) / static_cast<float>(logicalHeight));
    b.width = std::max(1, static_cast<int>(static_cast<float>(logicalWidth) * b.scale + 0.5f));
    b.height = std::max(1, static_cast<int>(static_cast<float>(logicalHeight) * b.scale + 0.5f));
    b.x = (windowWidth - b.width) / 2;
    b.y = (windowHeight - b.height) / 2;
    return b;
  }

  // A window point (top-left origin, window pixels) to logical pixels
  // (bottom-left origin). Points in the bars map outside the logical screen.
  glm::vec2 WindowToLogical(glm::vec2 windowPoint, int windowHeight) const {
    const float fromBottom = static_cast<float>(windowHeight) - windowPoint.y;
    return {(windowPoint.x - static_cast<float>(x)) / scale, (fromBottom - static_cast<float>(y)) / scale};
  }
};

}  // namespace engine
