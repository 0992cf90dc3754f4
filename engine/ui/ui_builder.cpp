/*
 * Turns quads, fans and strings given in an element's local space into triangles in the draw list.
 * Points go through Vertex, which applies the current frame_, so SetFrame has to come before the
 * geometry it is meant for. AddText emits its glyphs through AddQuad and inherits its checks.
 */
#include "engine/ui/ui_builder.h"

namespace engine::ui {

std::uint32_t UiBuilder::Vertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color) {
  glm::vec2 screen;
  frame_.ToScreen(local, screen);
  return list_.AddVertex({screen, uv, color});
}

void UiBuilder::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                        TextureId texture) {
  if (max.x <= min.x || max.y <= min.y || color.a <= 0.0f) return;
  list_.SetTexture(texture);
  // Corners run clockwise from the top left in local space, where y points up, and both triangles
  // share the a-c diagonal.
  const std::uint32_t a = Vertex({min.x, max.y}, uvTopLeft, color);
  const std::uint32_t b = Vertex({max.x, max.y}, {uvBottomRight.x, uvTopLeft.y}, color);
  const std::uint32_t c = Vertex({max.x, min.y}, uvBottomRight, color);
  const std::uint32_t d = Vertex({min.x, min.y}, {uvTopLeft.x, uvBottomRight.y}, color);
  list_.AddTriangle(a, b, c);
  list_.AddTriangle(a, c, d);
}

void UiBuilder::AddFan(glm::vec2 center, glm::vec2 centerUv, const glm::vec2* points, const glm::vec2* uvs, int count,
                       glm::vec4 color, TextureId texture) {
  // The fan is not closed: count points give count - 1 triangles, so a full outline must repeat
  // its first point at the end.
  if (count < 2 || color.a <= 0.0f) return;
  list_.SetTexture(texture);
  const std::uint32_t c = Vertex(center, centerUv, color);
  std::uint32_t prev = Vertex(points[0], uvs[0], color);
  for (int i = 1; i < count; ++i) {
    const std::uint32_t next = Vertex(points[i], uvs[i], color);
    list_.AddTriangle(c, prev, next);
    prev = next;
  }
}

void UiBuilder::AddText(const FontAtlas& font, std::string_view utf8, glm::vec2 baselineLeft, float size,
                        glm::vec4 color) {
  if (utf8.empty() || color.a <= 0.0f || !font.loaded()) return;
  const TextureId texture = FontTexture(font);
  // The same pen walk as FontAtlas::AppendText, with each glyph quad mapped
  // through the frame (rotated, scaled or projected elements).
  glm::vec2 pen = baselineLeft;
  char32_t prev = 0;
  GlyphInfo g;
  // DecodeUtf8 moves i past the bytes it reads; the loop has no step of its own.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = FontAtlas::DecodeUtf8(utf8, i);
    if (cp == U'\n') {
      pen = {baselineLeft.x, pen.y - font.LineHeight(size)};
      // Clearing prev prevents kerning across the line break.
      prev = 0;
      continue;
    }
    if (!font.GlyphOrFallback(cp, g)) continue;
    if (prev) pen.x += font.Kerning(prev, cp) * size;
    prev = cp;
    // Glyph metrics are for size 1: an advance of 0.5 at size 48 moves the pen by 24. An empty
    // glyph quad draws nothing, yet the pen still advances.
    AddQuad(pen + g.quadMin * size, pen + g.quadMax * size, g.uvMin, g.uvMax, color, texture);
    pen.x += g.advance * size;
  }
}

}  // namespace engine::ui
