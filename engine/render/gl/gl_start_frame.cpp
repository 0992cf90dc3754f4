/*
 * Paints a start frame into the window with nothing but scissored clears, so it needs no shader,
 * buffer or texture. Black covers the drawable, the background colour fills the letterbox, and the
 * mark's rectangles are then cleared in the ink colour on top.
 */
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/start_frame.h"

namespace engine {

void DrawStartFrame(const StartFrame& frame, const Letterbox& box, int drawableWidth, int drawableHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor, so a rectangle left over from earlier drawing would keep the bars
  // from turning black.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, std::max(drawableWidth, 1), std::max(drawableHeight, 1));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.width, box.height);
  const glm::vec4 bg = frame.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::vec4 ink = frame.markColor;
  glClearColor(ink.r, ink.g, ink.b, 1);
  for (std::size_t i = 0; i < std::min(frame.markCount, frame.mark.size()); ++i) {
    const StartFrame::Rect& r = frame.mark[i];
    // Edges are rounded, not sizes, so rectangles that touch in logical units also touch in
    // pixels: at scale 1.5 and box.x 10, an edge at 3 lands on 15 for both.
    const int x0 = box.x + static_cast<int>(std::lround(r.min.x * box.scale));
    const int y0 = box.y + static_cast<int>(std::lround(r.min.y * box.scale));
    const int x1 = box.x + static_cast<int>(std::lround(r.max.x * box.scale));
    const int y1 = box.y + static_cast<int>(std::lround(r.max.y * box.scale));
    if (x1 <= x0 || y1 <= y0) continue;
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
