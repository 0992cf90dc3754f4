#include "engine/ui/sprite_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/font.h"
#include "engine/ui/sprite_atlas.h"

namespace engine::ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using glm::vec2;
using glm::vec4;

vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Paints into one region of the atlas; coordinates are region pixels with y
// down (image rows from the top), pixel centres at +0.5.
class Painter {
 public:
  Painter(Image& image, glm::ivec2 origin, glm::ivec2 size) : image_(image), origin_(origin), size_(size) {}

  void Blend(int x, int y, vec4 c, float coverage) {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* px = image_.Pixel(origin_.x + x, origin_.y + y);
    const float da = px[3] / 255.0f;
    const float outA = a + da * (1.0f - a);
    for (int i = 0; i < 3; ++i) {
      const float dst = px[i] / 255.0f;
      const float v = outA > 0 ? (c[i] * a + dst * da * (1.0f - a)) / outA : 0.0f;
      px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
  }

  // Fills where sdf < 0 (antialiased over one pixel); with an outline, a band
  // of that width outside the shape is painted first.
  template <class Sdf, class Color>
  void Shape(Sdf sdf, Color color, vec4 outline = vec4(0.0f), float outlineWidth = 0.0f) {
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float d = sdf(p);
        if (outlineWidth > 0.0f) Blend(x, y, outline, std::clamp(0.5f - (d - outlineWidth), 0.0f, 1.0f));
        Blend(x, y, color(p), std::clamp(0.5f - d, 0.0f, 1.0f));
      }
    }
  }
  template <class Sdf>
  void Fill(Sdf sdf, vec4 color, vec4 outline = vec4(0.0f), float outlineWidth = 0.0f) {
    Shape(sdf, [color](vec2) { return color; }, outline, outlineWidth);
  }

  // Text centred on `center` with a cap-height-ish pixel size, in `color`
  // over a dark outline.
  void Text(std::string_view text, vec2 center, float size, vec4 color, vec4 outline, float outlineWidth) {
    const FontAtlas& font = DefaultFont();
    if (!font.loaded()) return;
    const float width = font.MeasureLine(text, size);
    // Baseline so that the digits' visual middle lands on center.y (digits
    // rise about 0.72 of the size above the baseline).
    const vec2 pen0(center.x - width * 0.5f, center.y + size * 0.36f);
    for (int pass = 0; pass < 2; ++pass) {
      const int steps = pass == 0 && outlineWidth > 0 ? 16 : 1;
      for (int s = 0; s < steps; ++s) {
        const float ang = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(steps);
        const vec2 off = pass == 0 ? vec2(std::cos(ang), std::sin(ang)) * outlineWidth : vec2(0.0f);
        Glyphs(font, text, pen0 + off, size, pass == 0 && outlineWidth > 0 ? outline : color);
      }
      if (outlineWidth <= 0) break;
    }
  }

  vec2 size() const { return vec2(size_); }

 private:
  void Glyphs(const FontAtlas& font, std::string_view text, vec2 pen, float size, vec4 color) {
    const Image& atlas = font.atlas();
    char32_t prev = 0;
    GlyphInfo g;
    for (std::size_t i = 0; i < text.size();) {
      const char32_t cp = FontAtlas::DecodeUtf8(text, i);
      if (!font.GlyphOrFallback(cp, g)) continue;
      if (prev) pen.x += font.Kerning(prev, cp) * size;
      prev = cp;
      // Glyph quads are y up from the pen; this painter is y down.
      const vec2 q0(pen.x + g.quadMin.x * size, pen.y - g.quadMax.y * size);
      const vec2 q1(pen.x + g.quadMax.x * size, pen.y - g.quadMin.y * size);
      for (int y = static_cast<int>(std::floor(q0.y)); y < static_cast<int>(std::ceil(q1.y)); ++y) {
        for (int x = static_cast<int>(std::floor(q0.x)); x < static_cast<int>(std::ceil(q1.x)); ++x) {
          const vec2 f = (vec2(x + 0.5f, y + 0.5f) - q0) / (q1 - q0);
          if (f.x < 0 || f.y < 0 || f.x > 1 || f.y > 1) continue;
          const vec2 uv = glm::mix(g.uvMin, g.uvMax, f) * vec2(atlas.width, atlas.height) - 0.5f;
          Blend(x, y, color, Sample(atlas, uv));
        }
      }
      pen.x += g.advance * size;
    }
  }
  static float Sample(const Image& img, vec2 p) {
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const float fx = p.x - x0, fy = p.y - y0;
    auto at = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0.0f;
      return img.Pixel(x, y)[3] / 255.0f;
    };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
  }

  Image& image_;
  glm::ivec2 origin_, size_;
};

// Signed distances (negative inside), in pixels.
float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
float Ellipse(vec2 p, vec2 c, vec2 r) { return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y); }
float Box(vec2 p, vec2 c, vec2 half, float radius) {
  const vec2 q = glm::abs(p - c) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Segment(vec2 p, vec2 a, vec2 b, float r) {
  const vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}
float Polygon(vec2 p, const vec2* v, int n) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// A ring of radius r and half thickness t, limited to `halfAngle` around +x.
float Arc(vec2 p, vec2 c, float r, float t, float halfAngle) {
  const vec2 d = p - c;
  const float ring = std::abs(glm::length(d) - r) - t;
  const float ang = std::abs(std::atan2(d.y, d.x));
  return std::max(ring, (ang - halfAngle) * r);
}
float SmoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return glm::mix(b, a, h) - k * h * (1.0f - h);
}

void StarPoints(vec2 c, float outer, float inner, vec2* out) {
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    out[i] = c + vec2(std::cos(a), std::sin(a)) * r;
  }
}

const vec4 kInk = Rgb(40, 30, 50, 0.9f);
const vec4 kWhite(1.0f);

void Apple(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  auto body = [c](vec2 q) {
    return SmoothUnion(SmoothUnion(Circle(q, c + vec2(-14, 4), 38), Circle(q, c + vec2(14, 4), 38), 10.0f),
                       Circle(q, c + vec2(0, 14), 38), 8.0f);
  };
  p.Fill([c](vec2 q) { return Segment(q, c + vec2(0, -26), c + vec2(5, -50), 4.5f); }, Rgb(110, 70, 40), kInk, 3);
  p.Fill([c](vec2 q) { return Ellipse(q, c + vec2(18, -44), {16, 8}); }, Rgb(90, 190, 80), kInk, 3);
  p.Shape(body, [c](vec2 q) { return glm::mix(Rgb(250, 90, 80), Rgb(200, 30, 40), std::clamp((q.y - c.y + 40) / 80, 0.0f, 1.0f)); },
          kInk, 4);
  p.Fill([c](vec2 q) { return Ellipse(q, c + vec2(-26, -6), {8, 13}); }, vec4(1, 1, 1, 0.45f));
}

void Aubergine(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  auto body = [c](vec2 q) {
    return SmoothUnion(Circle(q, c + vec2(10, 18), 36), Segment(q, c + vec2(-18, -30), c + vec2(8, 14), 22), 14.0f);
  };
  p.Shape(body, [c](vec2 q) { return glm::mix(Rgb(170, 100, 210), Rgb(100, 40, 140), std::clamp((q.x - c.x + 40) / 90, 0.0f, 1.0f)); },
          kInk, 4);
  p.Fill([c](vec2 q) { return SmoothUnion(Ellipse(q, c + vec2(-20, -36), {22, 11}), Segment(q, c + vec2(-22, -44), c + vec2(-32, -58), 4), 4); },
         Rgb(90, 180, 80), kInk, 3);
  p.Fill([c](vec2 q) { return Ellipse(q, c + vec2(-4, 0), {6, 16}); }, vec4(1, 1, 1, 0.35f));
}

void Corn(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  auto cob = [c](vec2 q) { return Ellipse(q, c + vec2(0, -6), {26, 48}); };
  p.Shape(cob, [](vec2) { return Rgb(255, 205, 60); }, kInk, 4);
  // Kernels.
  for (int row = -4; row <= 4; ++row) {
    for (int col = -2; col <= 2; ++col) {
      const vec2 k = c + vec2(col * 10.0f + (row % 2 ? 5.0f : 0.0f), -6 + row * 10.0f);
      if (cob(k) > -5) continue;
      p.Fill([k](vec2 q) { return Circle(q, k, 3.6f); }, Rgb(240, 160, 30, 0.9f));
    }
  }
  auto husk = [c](vec2 q, float side) {
    const vec2 pts[4] = {c + vec2(side * 4, 56), c + vec2(side * 36, 20), c + vec2(side * 30, -10), c + vec2(side * 16, 30)};
    return Polygon(q, pts, 4) - 2.0f;
  };
  p.Fill([&](vec2 q) { return husk(q, -1); }, Rgb(110, 200, 90), kInk, 3);
  p.Fill([&](vec2 q) { return husk(q, 1); }, Rgb(80, 170, 70), kInk, 3);
}

void Star(Painter& p, bool filled) {
  const vec2 c = p.size() * 0.5f + vec2(0, 4);
  vec2 pts[10];
  StarPoints(c, 58, 26, pts);
  auto star = [&](vec2 q) { return Polygon(q, pts, 10) + 3.0f; };  // rounded a little below
  auto rounded = [&](vec2 q) { return star(q) - 3.0f; };
  if (filled) {
    p.Shape(rounded, [c](vec2 q) { return glm::mix(Rgb(255, 230, 90), Rgb(255, 170, 20), std::clamp((q.y - c.y + 50) / 100, 0.0f, 1.0f)); },
            Rgb(170, 90, 10), 5);
    vec2 inner[10];
    StarPoints(c + vec2(0, -6), 30, 13, inner);
    p.Fill([&](vec2 q) { return Polygon(q, inner, 10); }, vec4(1, 1, 0.85f, 0.35f));
  } else {
    p.Fill(rounded, Rgb(120, 120, 135), Rgb(70, 70, 85), 5);
    vec2 inner[10];
    StarPoints(c, 38, 17, inner);
    p.Fill([&](vec2 q) { return Polygon(q, inner, 10) - 1.0f; }, Rgb(95, 95, 110));
  }
}

void Coin(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  p.Fill([c](vec2 q) { return Circle(q, c, 42); }, Rgb(230, 150, 20), Rgb(140, 80, 10), 3);
  p.Shape([c](vec2 q) { return Circle(q, c + vec2(0, -2), 34); },
          [c](vec2 q) { return glm::mix(Rgb(255, 235, 110), Rgb(250, 185, 40), std::clamp((q.y - c.y + 34) / 68, 0.0f, 1.0f)); });
  vec2 pts[10];
  StarPoints(c + vec2(0, 0), 20, 9, pts);
  p.Fill([&](vec2 q) { return Polygon(q, pts, 10); }, Rgb(230, 150, 20));
  p.Fill([c](vec2 q) { return Ellipse(q, c + vec2(-18, -18), {8, 5}); }, vec4(1, 1, 1, 0.6f));
}

void Gem(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  const vec2 outline[6] = {c + vec2(-26, -30), c + vec2(26, -30), c + vec2(42, -10), c + vec2(0, 40), c + vec2(-42, -10), c + vec2(-26, -30)};
  p.Fill([&](vec2 q) { return Polygon(q, outline, 5) - 1.0f; }, Rgb(60, 200, 240), Rgb(20, 70, 140), 4);
  const vec2 top[4] = {c + vec2(-26, -30), c + vec2(26, -30), c + vec2(42, -10), c + vec2(-42, -10)};
  p.Fill([&](vec2 q) { return Polygon(q, top, 4); }, Rgb(160, 240, 255));
  const vec2 mid[3] = {c + vec2(-18, -10), c + vec2(18, -10), c + vec2(0, 36)};
  p.Fill([&](vec2 q) { return Polygon(q, mid, 3); }, Rgb(100, 220, 250));
  p.Fill([c](vec2 q) { return Ellipse(q, c + vec2(-14, -21), {7, 3}); }, vec4(1, 1, 1, 0.8f));
}

void Slash(Painter& p) {
  const vec2 s = p.size();
  p.Fill([s](vec2 q) { return Segment(q, vec2(s.x * 0.18f, s.y * 0.18f), vec2(s.x * 0.82f, s.y * 0.82f), 5); },
         Rgb(235, 60, 60), kInk, 3);
}

void Vibration(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f;
  p.Fill([c](vec2 q) { return std::max(Box(q, c, {16, 28}, 6), -Box(q, c + vec2(0, -3), {10, 19}, 2)); }, kWhite, kInk, 3);
  p.Fill([c](vec2 q) { return Circle(q, c + vec2(0, 22), 2.5f); }, kWhite);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill([c, side](vec2 q) {
      const vec2 d = q - c;
      return Arc(vec2(side * d.x, d.y), vec2(0), 30, 2.5f, 0.55f);
    }, kWhite, kInk, 2.5f);
    p.Fill([c, side](vec2 q) {
      const vec2 d = q - c;
      return Arc(vec2(side * d.x, d.y), vec2(0), 40, 2.5f, 0.45f);
    }, kWhite, kInk, 2.5f);
  }
  if (!on) Slash(p);
}

void Music(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f;
  auto note = [c](vec2 q) {
    float d = Ellipse(q, c + vec2(-16, 22), {11, 8});
    d = std::min(d, Ellipse(q, c + vec2(18, 16), {11, 8}));
    d = std::min(d, Segment(q, c + vec2(-6, 22), c + vec2(-6, -24), 3));
    d = std::min(d, Segment(q, c + vec2(28, 16), c + vec2(28, -30), 3));
    const vec2 beam[4] = {c + vec2(-9, -28), c + vec2(31, -36), c + vec2(31, -24), c + vec2(-9, -16)};
    return std::min(d, Polygon(q, beam, 4));
  };
  p.Fill(note, kWhite, kInk, 3);
  if (!on) Slash(p);
}

void Sound(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f + vec2(-8, 0);
  const vec2 speaker[6] = {c + vec2(-22, -10), c + vec2(-8, -10), c + vec2(8, -24), c + vec2(8, 24), c + vec2(-8, 10), c + vec2(-22, 10)};
  p.Fill([&](vec2 q) { return Polygon(q, speaker, 6) - 2.0f; }, kWhite, kInk, 3);
  if (on) {
    p.Fill([c](vec2 q) { return Arc(q, c + vec2(4, 0), 20, 3, 0.8f); }, kWhite, kInk, 2.5f);
    p.Fill([c](vec2 q) { return Arc(q, c + vec2(4, 0), 32, 3, 0.8f); }, kWhite, kInk, 2.5f);
  } else {
    Slash(p);
  }
}

void Close(Painter& p) {
  const vec2 s = p.size();
  p.Fill([s](vec2 q) {
    return std::min(Segment(q, s * 0.25f, s * 0.75f, 5), Segment(q, vec2(s.x * 0.75f, s.y * 0.25f), vec2(s.x * 0.25f, s.y * 0.75f), 5));
  }, kWhite, kInk, 3);
}

void RoundedButton(Painter& p) {
  const vec2 s = p.size(), c = s * 0.5f;
  // White face over a slightly darker lip, so tinted buttons look raised.
  p.Fill([c, s](vec2 q) { return Box(q, c + vec2(0, 2), s * 0.5f - vec2(2, 2), 30); }, vec4(0.72f, 0.72f, 0.76f, 1), vec4(0, 0, 0, 0.25f), 2);
  p.Shape([c, s](vec2 q) { return Box(q, c + vec2(0, -3), s * 0.5f - vec2(4, 7), 28); },
          [c](vec2 q) { return glm::mix(vec4(1), vec4(0.93f, 0.93f, 0.95f, 1), std::clamp((q.y - c.y + 40) / 80, 0.0f, 1.0f)); });
}

void RoundedPanel(Painter& p) {
  const vec2 s = p.size(), c = s * 0.5f;
  p.Fill([c, s](vec2 q) { return Box(q, c, s * 0.5f - vec2(4), 36); }, vec4(1), vec4(0.55f, 0.55f, 0.62f, 0.9f), 3);
}

void SoftCircle(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  p.Shape([c](vec2 q) { return Circle(q, c, 62); },
          [c](vec2 q) {
            const float t = std::clamp(glm::length(q - c) / 62.0f, 0.0f, 1.0f);
            return vec4(1, 1, 1, (1.0f - t * t) * (1.0f - t * t));
          });
}

template <class Draw>
bool Make(SpriteAtlas& atlas, const std::string& name, glm::ivec2 size, Draw draw, glm::vec4 border = glm::vec4(0.0f)) {
  glm::ivec2 origin;
  if (!atlas.Allocate(size.x, size.y, origin)) return false;
  Painter p(atlas.image(), origin, size);
  draw(p);
  atlas.Add(name, origin, size, border);
  return true;
}

}  // namespace

bool SpriteGenerator::Generate(SpriteAtlas& atlas) {
  bool ok = true;
  struct Fruit {
    const char* name;
    void (*draw)(Painter&);
  };
  const Fruit fruits[] = {{"apple", Apple}, {"aubergine", Aubergine}, {"corn", Corn}};
  for (const Fruit& f : fruits) {
    ok &= Make(atlas, std::string("fruit_") + f.name, {128, 128}, f.draw);
    for (int n = 2; n <= 128; n *= 2) {
      const std::string label = std::to_string(n);
      ok &= Make(atlas, std::string("fruit_") + f.name + "_" + label, {128, 128}, [&](Painter& p) {
        f.draw(p);
        p.Text(label, p.size() * 0.5f + vec2(0, 14), n >= 100 ? 40.0f : 50.0f, kWhite, Rgb(30, 20, 40), 4.0f);
      });
    }
  }
  ok &= Make(atlas, "star_filled", {128, 128}, [](Painter& p) { Star(p, true); });
  ok &= Make(atlas, "star_empty", {128, 128}, [](Painter& p) { Star(p, false); });
  ok &= Make(atlas, "coin", {96, 96}, Coin);
  ok &= Make(atlas, "gem", {96, 96}, Gem);
  ok &= Make(atlas, "vibration_on", {96, 96}, [](Painter& p) { Vibration(p, true); });
  ok &= Make(atlas, "vibration_off", {96, 96}, [](Painter& p) { Vibration(p, false); });
  ok &= Make(atlas, "music_on", {96, 96}, [](Painter& p) { Music(p, true); });
  ok &= Make(atlas, "music_off", {96, 96}, [](Painter& p) { Music(p, false); });
  ok &= Make(atlas, "sound_on", {96, 96}, [](Painter& p) { Sound(p, true); });
  ok &= Make(atlas, "sound_off", {96, 96}, [](Painter& p) { Sound(p, false); });
  ok &= Make(atlas, "close", {64, 64}, Close);
  ok &= Make(atlas, "button_rounded", {96, 96}, RoundedButton, glm::vec4(40));
  ok &= Make(atlas, "panel_rounded", {128, 128}, RoundedPanel, glm::vec4(48));
  ok &= Make(atlas, "soft_circle", {128, 128}, SoftCircle);
  ok &= Make(atlas, "white_square", {8, 8}, [](Painter& p) { p.Fill([](vec2) { return -10.0f; }, vec4(1)); });
  return ok;
}

}  // namespace engine::ui
