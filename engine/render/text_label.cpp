/*
 * Lays out a label's UTF-8 text as textured quads. One pass moves a pen through the text in local
 * units, with y = 0 placed by the vertical alignment and each line's starting x by the horizontal
 * one, and the object's matrix takes every corner to world space.
 */
#include "engine/render/text_label.h"

#include "engine/core/game_object.h"

namespace engine {

void TextLabel::AppendQuads(std::vector<WorldVertex>& out) const {
  if (text_.empty()) return;
  const FontAtlas& f = font();
  if (!f.loaded()) return;
  const float size = fontSize_;
  int lineCount = 1;
  for (char c : text_) lineCount += c == '\n';
  const float lineHeight = f.LineHeight(size);
  // Three lines take two line steps plus one ascent and one descent.
  const float blockHeight = static_cast<float>(lineCount - 1) * lineHeight + f.Ascent(size) + f.Descent(size);
  float top = 0;
  switch (valign_) {
    case VerticalAlign::Top: top = 0; break;
    case VerticalAlign::Middle: top = blockHeight * 0.5f; break;
    case VerticalAlign::Bottom: top = blockHeight; break;
  }
  const glm::mat4 m = transform().localToWorldMatrix();
  const auto world = [&](glm::vec2 p) { return glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)); };

  std::string_view text = text_;
  // The pen rides on the baseline, one ascent below the top of the block.
  glm::vec2 pen{0.0f, top - f.Ascent(size)};
  std::size_t lineStart = 0;
  auto startLine = [&](std::size_t at) {
    const float w = f.MeasureLine(text.substr(at), size);
    pen.x = align_ == TextAlign::Left ? 0.0f : align_ == TextAlign::Center ? -0.5f * w : -w;
  };
  startLine(lineStart);
  char32_t prev = 0;
  GlyphInfo g;
  for (std::size_t i = 0; i < text.size();) {
    // Decoding moves i past the character, which is why the loop header has no increment and
    // startLine(i) below measures from the new line's first character.
    const char32_t cp = FontAtlas::DecodeUtf8(text, i);
    if (cp == U'\n') {
      pen.y -= lineHeight;
      startLine(i);
      prev = 0;
      continue;
    }
    // A skipped character leaves prev alone, so the glyphs on either side of it are kerned as
    // neighbours.
    if (!f.GlyphOrFallback(cp, g)) continue;
    if (prev) pen.x += f.Kerning(prev, cp) * size;
    prev = cp;
    // Glyphs with an empty box, such as a space, emit no quad but still advance the pen.
    if (g.quadMax.x > g.quadMin.x && g.quadMax.y > g.quadMin.y) {
      const glm::vec2 lo = pen + g.quadMin * size, hi = pen + g.quadMax * size;
      out.push_back({world({lo.x, hi.y}), {g.uvMin.x, g.uvMin.y}, color_});
      out.push_back({world({hi.x, hi.y}), {g.uvMax.x, g.uvMin.y}, color_});
      out.push_back({world({hi.x, lo.y}), {g.uvMax.x, g.uvMax.y}, color_});
      out.push_back({world({lo.x, lo.y}), {g.uvMin.x, g.uvMax.y}, color_});
    }
    pen.x += g.advance * size;
  }
}

}  // namespace engine
