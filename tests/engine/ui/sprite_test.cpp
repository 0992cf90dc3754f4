#include <gtest/gtest.h>

#include <string>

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
  const int x0 = static_cast<int>(s.uvMin.x * img.width + 0.5f), y0 = static_cast<int>(s.uvMin.y * img.height + 0.5f);
  const int w = static_cast<int>(s.size.x), h = static_cast<int>(s.size.y);
  Ink ink;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint8_t* p = img.Pixel(x, y);
      ink.covered += p[3] > 16;
      for (int i = 0; i < 4; ++i) ink.hash = (ink.hash ^ p[i]) * 1099511628211ull;
    }
  }
  ink.covered /= static_cast<double>(w) * h;
  return ink;
}

}  // namespace

TEST(SpriteGenerator, DrawsEveryNamedSpriteInsideItsOwnRegion) {
  SpriteAtlas atlas;
  ASSERT_TRUE(engine::ui::SpriteGenerator::Generate(atlas));
  std::vector<std::string> wanted = {"star_filled", "star_empty", "coin", "gem", "vibration_on", "vibration_off",
                                     "music_on", "music_off", "sound_on", "sound_off", "button_rounded",
                                     "panel_rounded", "soft_circle", "white_square", "close"};
  for (const char* fruit : {"apple", "aubergine", "corn"}) {
    wanted.push_back(std::string("fruit_") + fruit);
    for (int n = 2; n <= 128; n *= 2) wanted.push_back(std::string("fruit_") + fruit + "_" + std::to_string(n));
  }
  for (const std::string& name : wanted) {
    const Sprite* s = atlas.Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GE(s->uvMin.x, 0.0f);
    EXPECT_LE(s->uvMax.x, 1.0f);
    EXPECT_LE(s->uvMax.y, 1.0f);
    const Ink ink = Measure(atlas, *s);
    EXPECT_GT(ink.covered, 0.1) << name << " is nearly empty";
  }
  // Regions never overlap.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    for (std::size_t j = i + 1; j < wanted.size(); ++j) {
      const Sprite a = *atlas.Find(wanted[i]), b = *atlas.Find(wanted[j]);
      const bool apart = a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x || a.uvMax.y <= b.uvMin.y || b.uvMax.y <= a.uvMin.y;
      EXPECT_TRUE(apart) << wanted[i] << " overlaps " << wanted[j];
    }
  }
}

TEST(SpriteGenerator, SwitchStatesAndNumbersLookDifferent) {
  SpriteAtlas atlas;
  engine::ui::SpriteGenerator::Generate(atlas);
  const std::pair<const char*, const char*> pairs[] = {
      {"vibration_on", "vibration_off"}, {"music_on", "music_off"}, {"sound_on", "sound_off"},
      {"star_filled", "star_empty"}, {"fruit_corn_2", "fruit_corn_4"}, {"fruit_apple_16", "fruit_aubergine_16"}};
  for (const auto& [a, b] : pairs) {
    EXPECT_NE(Measure(atlas, atlas.Get(a)).hash, Measure(atlas, atlas.Get(b)).hash) << a << " vs " << b;
  }
}

TEST(SpriteAtlas, MissingNamesGiveAWhiteSpriteAndSlicedSpritesKeepBorders) {
  SpriteAtlas atlas(64, 64);
  glm::ivec2 o;
  ASSERT_TRUE(atlas.Allocate(32, 32, o));
  atlas.Add("box", o, {32, 32}, glm::vec4(8));
  EXPECT_EQ(atlas.Get("box").border, glm::vec4(8));
  EXPECT_EQ(atlas.Get("nope").texture, engine::kWhiteTexture);
  EXPECT_FALSE(atlas.Allocate(64, 64, o)) << "larger than the atlas";
}
