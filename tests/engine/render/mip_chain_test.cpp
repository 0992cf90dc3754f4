#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mip_chain.h"

using namespace engine;

namespace {

// An image whose pixel (x, y) is {x*10+y, 255-(x*10+y), 7*x, 200}, rows from the top.
Image Ramp(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 10 + y);
      p[1] = static_cast<std::uint8_t>(255 - (x * 10 + y));
      p[2] = static_cast<std::uint8_t>(7 * x);
      p[3] = 200;
    }
  return img;
}

TEST(MipChain, EachPixelIsTheRoundedMeanOfItsBlock) {
  struct Case {
    int w, h;            // of the level above
    int outW, outH;      // of the level made
    int x, y;            // a pixel of it
    std::uint8_t red;    // its first channel: mean of the block's x*10+y
    std::uint8_t blue;   // its third: mean of the block's 7*x
  } cases[] = {
      {2, 2, 1, 1, 0, 0, 6, 4},     // (0 + 1 + 10 + 11 + 2) / 4; (0 + 7 + 0 + 7 + 2) / 4
      {4, 4, 2, 2, 1, 1, 28, 18},   // block x 2..3, y 2..3: (22 + 23 + 32 + 33 + 2) / 4
      {4, 2, 2, 1, 1, 0, 26, 18},   // wide: (20 + 21 + 30 + 31 + 2) / 4
      {1, 4, 1, 2, 0, 1, 3, 0},     // one column: its edge repeats, (2 + 3 + 2 + 3 + 2) / 4
      {3, 3, 1, 1, 0, 0, 6, 4},     // odd: the last row and column are left for the next level
      {1, 1, 1, 1, 0, 0, 0, 0},     // the last level stays one pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const Image in = Ramp(c.w, c.h);
    Image out;
    HalveImage(in, out);
    ASSERT_EQ(out.width, c.outW);
    ASSERT_EQ(out.height, c.outH);
    ASSERT_EQ(out.rgba.size(), static_cast<std::size_t>(c.outW * c.outH * 4));
    const std::uint8_t* p = out.Pixel(c.x, c.y);
    EXPECT_EQ(p[0], c.red);
    EXPECT_EQ(p[2], c.blue);
    EXPECT_EQ(p[3], 200);
  }
}

TEST(MipChain, ReusesTheLevelItIsGiven) {
  // Halving into a level that held a bigger image leaves nothing of it.
  Image out = Ramp(8, 8);
  HalveImage(Ramp(2, 2), out);
  EXPECT_EQ(out.width, 1);
  EXPECT_EQ(out.height, 1);
  EXPECT_EQ(out.rgba.size(), 4u);
}

}  // namespace
