/*
 * Paints shapes and text into atlas regions and registers them as sprites. Make reserves a region,
 * lets a callback paint it through a Painter and names it last; Derive does the same on top of a
 * copy of an existing sprite's pixels. The functions hold no state of their own: the results live
 * in the atlas, and each Painter is confined to its region by the bounds check in Blend.
 */
#include "engine/ui/sprite_generator.h"

#include <cstring>
#include <numbers>

#include "engine/render/font.h"
#include "engine/ui/sprite_atlas.h"

namespace engine::ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using glm::vec2;
using glm::vec4;
using Painter = SpriteGenerator::Painter;
using G = SpriteGenerator;

// Bilinear read of the alpha channel, with texel centres at whole coordinates. Texels outside the
// image count as 0, so reads at the border fade out instead of running past the buffer.
float Sample(const Image& img, vec2 p) {
  const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
  const float fx = p.x - x0, fy = p.y - y0;
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0.0f;
    return img.Pixel(x, y)[3] / 255.0f;
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

void Glyphs(Painter& painter, const FontAtlas& font, std::string_view text, vec2 pen, float size, vec4 color) {
  const Image& atlas = font.atlas();
  char32_t prev = 0;
  GlyphInfo g;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = FontAtlas::DecodeUtf8(text, i);
    if (!font.GlyphOrFallback(cp, g)) continue;
    if (prev) pen.x += font.Kerning(prev, cp) * size;
    prev = cp;
    // Glyph quads are y up from the pen; the painter is y down.
    const vec2 q0(pen.x + g.quadMin.x * size, pen.y - g.quadMax.y * size);
    const vec2 q1(pen.x + g.quadMax.x * size, pen.y - g.quadMin.y * size);
    for (int y = static_cast<int>(std::floor(q0.y)); y < static_cast<int>(std::ceil(q1.y)); ++y) {
      for (int x = static_cast<int>(std::floor(q0.x)); x < static_cast<int>(std::ceil(q1.x)); ++x) {
        const vec2 f = (vec2(x + 0.5f, y + 0.5f) - q0) / (q1 - q0);
        if (f.x < 0 || f.y < 0 || f.x > 1 || f.y > 1) continue;
        // The half-pixel shift turns image coordinates, where centres lie at +0.5, into the
        // whole-number centres Sample expects.
        const vec2 uv = glm::mix(g.uvMin, g.uvMax, f) * vec2(atlas.width, atlas.height) - 0.5f;
        painter.Blend(x, y, color, Sample(atlas, uv));
      }
    }
    pen.x += g.advance * size;
  }
}

const vec4 kInk = G::Rgb(40, 30, 50, 0.9f);
const vec4 kWhite(1.0f);

void Close(Painter& p) {
  const vec2 s = p.size();
  p.Fill(
      [s](vec2 q) {
        // The smaller of two distances is the union of the shapes. At 64 x 64 the strokes run
        // between (16, 16) and (48, 48) and between (48, 16) and (16, 48), each 10 px thick.
        return std::min(G::Segment(q, s * 0.25f, s * 0.75f, 5),
                        G::Segment(q, vec2(s.x * 0.75f, s.y * 0.25f), vec2(s.x * 0.25f, s.y * 0.75f), 5));
      },
      kWhite, kInk, 3);
}

void RoundedButton(Painter& p) {
  const vec2 s = p.size(), c = s * 0.5f;
  // White face over a slightly darker lip, so tinted buttons look raised.
  p.Fill([c, s](vec2 q) { return G::Box(q, c + vec2(0, 2), s * 0.5f - vec2(2, 2), 30); }, vec4(0.72f, 0.72f, 0.76f, 1),
         vec4(0, 0, 0, 0.25f), 2);
  // At 96 x 96 the face covers y 4 to 86 and the lip y 4 to 96, so 10 px of lip show below the
  // face. The lip has to be painted first, as the face goes over it.
  p.Shape([c, s](vec2 q) { return G::Box(q, c + vec2(0, -3), s * 0.5f - vec2(4, 7), 28); },
          [c](vec2 q) {
            return glm::mix(vec4(1), vec4(0.93f, 0.93f, 0.95f, 1), std::clamp((q.y - c.y + 40) / 80, 0.0f, 1.0f));
          });
}

void RoundedPanel(Painter& p) {
  const vec2 s = p.size(), c = s * 0.5f;
  p.Fill([c, s](vec2 q) { return G::Box(q, c, s * 0.5f - vec2(4), 36); }, vec4(1), vec4(0.55f, 0.55f, 0.62f, 0.9f), 3);
}

void SoftCircle(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  p.Shape([c](vec2 q) { return G::Circle(q, c, 62); },
          [c](vec2 q) {
            const float t = std::clamp(glm::length(q - c) / 62.0f, 0.0f, 1.0f);
            // Falls smoothly to 0 at the rim: halfway out, t = 0.5 gives 0.75 * 0.75 = 0.5625.
            return vec4(1, 1, 1, (1.0f - t * t) * (1.0f - t * t));
          });
}

}  // namespace

void SpriteGenerator::Painter::Text(std::string_view text, vec2 center, float size, vec4 color, vec4 outline,
                                    float outlineWidth) {
  const FontAtlas& font = DefaultFont();
  if (!font.loaded()) return;
  const float width = font.MeasureLine(text, size);
  // Baseline so that the digits' visual middle lands on center.y (digits
  // rise about 0.72 of the size above the baseline).
  const vec2 pen0(center.x - width * 0.5f, center.y + size * 0.36f);
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 stamps the text 16 times around a circle of radius outlineWidth to form the outline,
    // and pass 1 puts the fill on top. With width 0, pass 0 draws one unshifted copy in the fill
    // colour and the loop stops, since blending a second copy would thicken the soft edges.
    const int steps = pass == 0 && outlineWidth > 0 ? 16 : 1;
    for (int s = 0; s < steps; ++s) {
      const float ang = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(steps);
      const vec2 off = pass == 0 ? vec2(std::cos(ang), std::sin(ang)) * outlineWidth : vec2(0.0f);
      Glyphs(*this, font, text, pen0 + off, size, pass == 0 && outlineWidth > 0 ? outline : color);
    }
    if (outlineWidth <= 0) break;
  }
}

void SpriteGenerator::StarPoints(vec2 c, float outer, float inner, vec2* out) {
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y runs down, and steps by 36 degrees, alternating
    // outer and inner corners. `out` must have room for ten points.
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    out[i] = c + vec2(std::cos(a), std::sin(a)) * r;
  }
}

bool SpriteGenerator::Make(SpriteAtlas& atlas, const std::string& name, glm::ivec2 size,
                           const std::function<void(Painter&)>& draw, vec4 border) {
  glm::ivec2 origin;
  if (!atlas.Allocate(size.x, size.y, origin)) return false;
  // The region and name are the same with painting on or off, so LayoutHash agrees between the
  // two.
  if (atlas.painting()) {
    Painter p(atlas.image(), origin, size);
    draw(p);
  }
  atlas.Add(name, origin, size, border);
  return true;
}

bool SpriteGenerator::Derive(SpriteAtlas& atlas, const std::string& name, std::string_view base,
                             const std::function<void(Painter&)>& draw, vec4 border) {
  const Sprite* from = atlas.Find(base);
  if (!from) return false;
  Image& image = atlas.image();
  const glm::ivec2 size(from->size);
  // Recovers the pixel origin from the texture fraction. Adding 0.5 rounds to nearest: a product
  // of 69.9999 becomes 70, where plain truncation would give 69 and shift the copy by a pixel.
  const glm::ivec2 source(static_cast<int>(from->uvMin.x * static_cast<float>(image.width) + 0.5f),
                          static_cast<int>(from->uvMin.y * static_cast<float>(image.height) + 0.5f));
  glm::ivec2 origin;
  if (!atlas.Allocate(size.x, size.y, origin)) return false;
  if (!atlas.painting()) {
    atlas.Add(name, origin, size, border);
    return true;
  }
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // Copied row by row, because a region's rows are a whole atlas width apart in memory.
  for (int y = 0; y < size.y; ++y)
    std::memcpy(image.Pixel(origin.x, origin.y + y), image.Pixel(source.x, source.y + y), row);
  Painter p(image, origin, size);
  draw(p);
  atlas.Add(name, origin, size, border);
  return true;
}

bool SpriteGenerator::GenerateBasics(SpriteAtlas& atlas) {
  bool ok = true;
  // `&=` does not short-circuit, so after one sprite fails to fit the later ones are still tried.
  ok &= Make(atlas, "close", {64, 64}, Close);
  // The border must reach past the rounded corners, or stretching would distort them. In the panel
  // below, a 4 px inset plus radius 36 ends at 40, inside its border of 48.
  ok &= Make(atlas, "button_rounded", {96, 96}, RoundedButton, vec4(40));
  ok &= Make(atlas, "panel_rounded", {128, 128}, RoundedPanel, vec4(48));
  ok &= Make(atlas, "soft_circle", {128, 128}, SoftCircle);
  // A constant distance of -10 gives full coverage everywhere, so the square has no soft edge.
  ok &= Make(atlas, "white_square", {8, 8}, [](Painter& p) { p.Fill([](vec2) { return -10.0f; }, vec4(1)); });
  return ok;
}

// The macros expand when this source file is compiled, so a change to drawing callbacks in another
// source file alone does not alter the stamp.
const char* SpriteGenerator::BuildStamp() { return __DATE__ " " __TIME__; }

}  // namespace engine::ui
