#include <gtest/gtest.h>

#include "engine/render/font.h"

using engine::FontAtlas;

namespace {
const FontAtlas& Bold() {
  const FontAtlas& f = engine::DefaultFont();
  return f;
}
}  // namespace

TEST(Font, LoadsAndCoversLatin1AndTimes) {
  const FontAtlas& f = Bold();
  ASSERT_TRUE(f.loaded());
  EXPECT_FALSE(f.atlas().Empty());
  engine::GlyphInfo g;
  for (char32_t c : {U'A', U'z', U'0', U'é', U'Ü', U'×', U'€'}) {
    ASSERT_TRUE(f.Glyph(c, g)) << static_cast<unsigned>(c);
    EXPECT_GT(g.advance, 0.0f);
    EXPECT_LT(g.quadMin.x, g.quadMax.x);
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
    EXPECT_LT(g.uvMin.y, g.uvMax.y);  // uv rows run from the atlas top
  }
  EXPECT_FALSE(f.Glyph(U'\u4e2d', g));
  EXPECT_TRUE(f.GlyphOrFallback(U'\u4e2d', g));
}

TEST(Font, MeasuresScaleWithSizeAndLength) {
  const FontAtlas& f = Bold();
  const glm::vec2 two = f.MeasureText("2", 40);
  const glm::vec2 big = f.MeasureText("2048", 40);
  EXPECT_GT(big.x, 3.5f * two.x);
  EXPECT_FLOAT_EQ(big.y, two.y);
  EXPECT_NEAR(f.MeasureText("2048", 80).x, 2 * big.x, 1e-3f);
  // Two lines: widest line, twice the height.
  const glm::vec2 lines = f.MeasureText("2\n2048", 40);
  EXPECT_FLOAT_EQ(lines.x, big.x);
  EXPECT_FLOAT_EQ(lines.y, 2 * f.LineHeight(40));
  EXPECT_EQ(f.MeasureText("", 40), glm::vec2(0.0f));
}

TEST(Font, AppendTextLaysGlyphsOnTheBaseline) {
  const FontAtlas& f = Bold();
  engine::DrawList2D list;
  f.AppendText(list, "A b\n×", {100, 500}, 50, {1, 1, 1, 1}, 7);
  // Three visible glyphs (the space draws nothing), one texture command.
  EXPECT_EQ(list.vertices().size(), 12u);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, 7u);
  // "A" sits on the baseline: its bottom is at y=500 and its top about a cap height higher.
  float minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < 4; ++i) {
    minY = std::min(minY, list.vertices()[i].position.y);
    maxY = std::max(maxY, list.vertices()[i].position.y);
  }
  EXPECT_NEAR(minY, 500, 1.5f);
  EXPECT_GT(maxY, 530);
  // "×" is on the second line, one line height below.
  EXPECT_LT(list.vertices()[8].position.y, 500 - f.LineHeight(50) + 50);
  EXPECT_LT(list.vertices()[8].position.x, 130);
}

TEST(Font, DecodesUtf8AndSurvivesMalformedBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  } cases[] = {
      {"a\xC3\x97" "b", U"a×b"},
      {"\xE2\x82\xAC", U"€"},
      {"\xC3", U"\uFFFD"},               // truncated
      {"\x80z", U"\uFFFDz"},             // stray continuation
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},  // bad continuation
  };
  for (const Case& c : cases) {
    std::u32string got;
    for (std::size_t i = 0; i < c.text.size();) got.push_back(FontAtlas::DecodeUtf8(c.text, i));
    EXPECT_EQ(got, c.expected);
  }
  FontAtlas missing;
  EXPECT_FALSE(missing.Load("/nonexistent/font.ttf", 32));
  EXPECT_EQ(missing.MeasureText("2048", 10), glm::vec2(0.0f, missing.LineHeight(10)));
}
