/*
 * Checks sprite drawing and lookup by reading pixels back from an atlas image. Each test builds
 * its own atlas, fills it through the generator or by direct allocation, then looks sprites up by
 * name. Measure turns a sprite's texture coordinates back into a pixel region and reduces it to a
 * coverage and a hash, so sprites at different places in an atlas can be compared by content
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/sprite_generator.h"

using engine::ui::Sprite;
using engine::ui::SpriteAtlas;

namespace {

// Fraction of the sprite's pixels with some opacity, and a checksum of them.
struct Ink {
  double covered = 0;
  std::uint64_t hash = 1469598103934665603ull;
};

Ink Measure(const SpriteAtlas& atlas, const Sprite& s) {
  const engine::Image& img = atlas.image();
  // The cast truncates, so adding half a pixel rounds to the nearest one: a product that comes out
  // as 2.9999 still gives column 3 and not 2.
  const int x0 = static_cast<int>(s.uvMin.x * img.width + 0.5f), y0 = static_cast<int>(s.uvMin.y * img.height + 0.5f);
  const int w = static_cast<int>(s.size.x), h = static_cast<int>(s.size.y);
  Ink ink;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint8_t* p = img.Pixel(x, y);
      ink.covered += p[3] > 16;
      // The hash takes in all four channels of every pixel in the region, transparent ones too,
      // and depends on their order, so the same colours in other positions should also change it.
      for (int i = 0; i < 4; ++i) ink.hash = (ink.hash ^ p[i]) * 1099511628211ull;
    }
  }
  // Count and area are whole numbers, so a fully covered sprite gives exactly 1.0, which the white
  // square's test compares without a tolerance.
  ink.covered /= static_cast<double>(w) * h;
  return ink;
}

}  // namespace

TEST(SpriteGenerator, BasicWidgetsAreDrawnInsideTheirOwnRegions) {
  SpriteAtlas atlas;
  ASSERT_TRUE(engine::ui::SpriteGenerator::GenerateBasics(atlas));
  const std::vector<std::string> wanted = {"close", "button_rounded", "panel_rounded", "soft_circle", "white_square"};
  EXPECT_EQ(atlas.Names().size(), wanted.size());
  for (const std::string& name : wanted) {
    const Sprite* s = atlas.Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(Measure(atlas, *s).covered, 0.1) << name << " is nearly empty";
  }
  EXPECT_EQ(atlas.Get("button_rounded").border, glm::vec4(40));
  EXPECT_EQ(atlas.Get("panel_rounded").border, glm::vec4(48));
  EXPECT_EQ(Measure(atlas, atlas.Get("white_square")).covered, 1.0);
}

// A game's own sprite: a filled shape covers its inside, antialiases its
// edge, and an outline band is painted around it; a sprite that does not fit
// is not added.
TEST(SpriteGenerator, PainterFillsInsideTheShapeWithItsOutline) {
  using G = engine::ui::SpriteGenerator;
  SpriteAtlas atlas(64, 64);
  ASSERT_TRUE(G::Make(atlas, "dot", {40, 40}, [](G::Painter& p) {
    // The circle's top lies at y = 20 - 10.3 = 9.7, inside pixel row 9, which therefore mixes fill
    // and outline. The outline reaches out to radius 14.3, so row 7, 12 to 13 from the centre, is
    // pure blue, and pixel (2, 2), over 24 away, stays clear.
    p.Fill([](glm::vec2 q) { return G::Circle(q, {20, 20}, 10.3f); }, G::Rgb(255, 0, 0), G::Rgb(0, 0, 255), 4);
  }));
  const engine::Image& img = atlas.image();
  const glm::ivec2 o(static_cast<int>(atlas.Get("dot").uvMin.x * 64 + 0.5f),
                     static_cast<int>(atlas.Get("dot").uvMin.y * 64 + 0.5f));
  const auto px = [&](int x, int y) { return img.Pixel(o.x + x, o.y + y); };
  EXPECT_EQ(px(20, 20)[0], 255);
  EXPECT_EQ(px(20, 20)[3], 255);
  EXPECT_EQ(px(20, 7)[2], 255) << "outline band just outside the edge";
  EXPECT_EQ(px(20, 7)[0], 0);
  EXPECT_EQ(px(2, 2)[3], 0) << "nothing outside the outline";
  const std::uint8_t edge = px(20, 9)[0];  // the circle's edge runs through this pixel row
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  // The dot already takes part of the 64 by 64 atlas, so a sprite of the full size finds no room.
  EXPECT_FALSE(G::Make(atlas, "big", {64, 64}, [](G::Painter&) {}));
  EXPECT_EQ(atlas.Find("big"), nullptr);
}

// A variant starts as the base's pixels and only adds what it paints.
TEST(SpriteGenerator, DeriveCopiesTheBaseThenPaintsOverIt) {
  using G = engine::ui::SpriteGenerator;
  SpriteAtlas atlas(128, 64);
  const auto dot = [](G::Painter& p) {
    p.Fill([](glm::vec2 q) { return G::Circle(q, {16, 16}, 9.5f); }, G::Rgb(0, 200, 0));
  };
  ASSERT_TRUE(G::Make(atlas, "dot", {32, 32}, dot));
  // The reference for the derived sprite: both fills painted in one go, in the same order. Equal
  // hashes then show that deriving copied the base's pixels exactly.
  ASSERT_TRUE(G::Make(atlas, "dot_redrawn", {32, 32}, [&](G::Painter& p) {
    dot(p);
    p.Fill([](glm::vec2 q) { return G::Box(q, {4, 4}, {3, 3}, 0); }, G::Rgb(255, 0, 0));
  }));
  ASSERT_TRUE(G::Derive(atlas, "dot_derived", "dot", [](G::Painter& p) {
    p.Fill([](glm::vec2 q) { return G::Box(q, {4, 4}, {3, 3}, 0); }, G::Rgb(255, 0, 0));
  }));
  EXPECT_EQ(atlas.Get("dot_derived").size, glm::vec2(32));
  EXPECT_EQ(Measure(atlas, atlas.Get("dot_derived")).hash, Measure(atlas, atlas.Get("dot_redrawn")).hash);
  EXPECT_NE(Measure(atlas, atlas.Get("dot_derived")).hash, Measure(atlas, atlas.Get("dot")).hash);
  EXPECT_FALSE(G::Derive(atlas, "orphan", "no_such_base", [](G::Painter&) {}));
  EXPECT_EQ(atlas.Find("orphan"), nullptr);
}

// A run that never draws asks for the sprites' places only: the same names,
// regions and borders as a painted atlas, and not one pixel painted.
TEST(SpriteGenerator, AnAtlasWithoutPaintingGetsTheSamePlacesAndNoPixels) {
  using G = engine::ui::SpriteGenerator;
  auto fill = [](SpriteAtlas& atlas) {
    EXPECT_TRUE(G::GenerateBasics(atlas));
    EXPECT_TRUE(G::Derive(atlas, "close_marked", "close", [](G::Painter& p) {
      p.Fill([](glm::vec2 q) { return G::Box(q, {4, 4}, {3, 3}, 0); }, G::Rgb(255, 0, 0));
    }));
  };
  SpriteAtlas painted(512, 512), places(512, 512);
  // Must come before the fill, since the setting has to hold while the sprites are made.
  places.SetPainting(false);
  fill(painted);
  fill(places);
  ASSERT_EQ(places.Names(), painted.Names());
  for (const std::string& name : painted.Names()) {
    SCOPED_TRACE(name);
    const engine::ui::Sprite a = painted.Get(name), b = places.Get(name);
    EXPECT_EQ(a.uvMin, b.uvMin);
    EXPECT_EQ(a.uvMax, b.uvMax);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.border, b.border);
  }
  EXPECT_TRUE(std::all_of(places.image().rgba.begin(), places.image().rgba.end(), [](std::uint8_t v) { return v == 0; }));
  // The counterpart to the check above: it shows that the same fill does leave pixels when
  // painting is on, so the zeros come from the setting.
  EXPECT_FALSE(std::all_of(painted.image().rgba.begin(), painted.image().rgba.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST(SpriteAtlas, MissingNamesGiveAWhiteSpriteAndSlicedSpritesKeepBorders) {
  SpriteAtlas atlas(64, 64);
  glm::ivec2 o;
  // Allocate reserves the region and writes its origin to o; the name exists only once Add
  // registers that region.
  ASSERT_TRUE(atlas.Allocate(32, 32, o));
  atlas.Add("box", o, {32, 32}, glm::vec4(8));
  EXPECT_EQ(atlas.Get("box").border, glm::vec4(8));
  EXPECT_EQ(atlas.Get("nope").texture, engine::kWhiteTexture);
  EXPECT_FALSE(atlas.Allocate(64, 64, o)) << "larger than the atlas";
}
