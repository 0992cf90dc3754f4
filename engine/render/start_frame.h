#pragma once
// The frame a window shows the moment it opens, before the renderer has
// compiled a shader or loaded a texture: one colour over the logical screen
// (black bars around it, as in every frame) and a mark of a few flat
// rectangles. It is drawn with clears alone, so it costs what a bare clear
// costs. The caller swaps the window afterwards.
#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/render/letterbox.h"

namespace engine {

struct StartFrame {
  struct Rect {
    glm::vec2 min{0}, max{0};  // logical pixels, bottom-left origin
  };
  static constexpr std::size_t kMaxRects = 8;

  glm::vec4 background{0, 0, 0, 1};
  glm::vec4 markColor{1, 1, 1, 1};
  std::array<Rect, kMaxRects> mark{};
  std::size_t markCount = 0;
};

// Needs a current OpenGL context. `box` places the logical screen in the
// drawable of `drawableWidth` x `drawableHeight` pixels.
void DrawStartFrame(const StartFrame& frame, const Letterbox& box, int drawableWidth, int drawableHeight);

}  // namespace engine
