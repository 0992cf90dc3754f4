/*
 * Averages four source pixels into each output pixel, one level per call; `in` and `out` must be
 * different images, since `out` is resized before `in` is read.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>

namespace engine {

void HalveImage(const Image& in, Image& out) {
  const int w = std::max(1, in.width / 2), h = std::max(1, in.height / 2);
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    // When a side is 1 pixel long, the clamp makes both samples use index 0.
    const int y0 = std::min(2 * y, in.height - 1), y1 = std::min(2 * y + 1, in.height - 1);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, in.width - 1), x1 = std::min(2 * x + 1, in.width - 1);
      const std::uint8_t* a = in.Pixel(x0, y0);
      const std::uint8_t* b = in.Pixel(x1, y0);
      const std::uint8_t* c = in.Pixel(x0, y1);
      const std::uint8_t* d = in.Pixel(x1, y1);
      std::uint8_t* o = out.Pixel(x, y);
      // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
      for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  }
}

}  // namespace engine
