#pragma once
// Draws sprites into an atlas, so a game ships no image files. Shapes are
// antialiased signed-distance fills with outlines; text uses the default bold
// font. A game describes its own sprites with Make and the shape functions;
// GenerateBasics adds the plain widgets every screen uses (sizes in pixels):
//   close                64 x 64, white cross
//   button_rounded       96 x 96, white, 9-slice border 40
//   panel_rounded        128 x 128, white, 9-slice border 48
//   soft_circle          128 x 128, white, alpha fading out
//   white_square         8 x 8
// White sprites are meant to be tinted with the Image colour.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace engine::ui {

class SpriteAtlas;

class SpriteGenerator {
 public:
  // Paints into one region of the atlas; coordinates are region pixels with y
  // down (image rows from the top), pixel centres at +0.5. Colours are
  // straight (not premultiplied) RGBA, 0..1.
  class Painter {
   public:
    Painter(Image& image, glm::ivec2 origin, glm::ivec2 size) : image_(image), origin_(origin), size_(size) {}

    // Composites `c` over the pixel with that much coverage (0..1).
    void Blend(int x, int y, glm::vec4 c, float coverage) {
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

    // Fills where sdf(p) < 0 (antialiased over one pixel) with color(p); with
    // an outline, a band of that width outside the shape is painted first.
    template <class Sdf, class Color>
    void Shape(Sdf sdf, Color color, glm::vec4 outline = glm::vec4(0.0f), float outlineWidth = 0.0f) {
      for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
          const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          const float d = sdf(p);
          if (outlineWidth > 0.0f) Blend(x, y, outline, std::clamp(0.5f - (d - outlineWidth), 0.0f, 1.0f));
          Blend(x, y, color(p), std::clamp(0.5f - d, 0.0f, 1.0f));
        }
      }
    }
    template <class Sdf>
    void Fill(Sdf sdf, glm::vec4 color, glm::vec4 outline = glm::vec4(0.0f), float outlineWidth = 0.0f) {
      Shape(
          sdf, [color](glm::vec2) { return color; }, outline, outlineWidth);
    }

    // Text centred on `center` with a cap-height-ish pixel size, in `color`
    // over an outline of that width (0 for none). Nothing without the font.
    void Text(std::string_view text, glm::vec2 center, float size, glm::vec4 color, glm::vec4 outline,
              float outlineWidth);

    glm::vec2 size() const { return glm::vec2(size_); }

   private:
    Image& image_;
    glm::ivec2 origin_, size_;
  };

  // Reserves a region of `size`, paints it with `draw` and names it; false
  // (nothing added) when the atlas has no room left. An atlas with painting
  // off gets the region and the name only (`draw` is not called).
  static bool Make(SpriteAtlas& atlas, const std::string& name, glm::ivec2 size,
                   const std::function<void(Painter&)>& draw, glm::vec4 border = glm::vec4(0.0f));
  // Like Make, but the new region starts as a copy of the sprite `base` (same
  // size) and `draw` paints over it: a numbered variant costs only its label.
  // False when there is no such sprite or no room.
  static bool Derive(SpriteAtlas& atlas, const std::string& name, std::string_view base,
                     const std::function<void(Painter&)>& draw, glm::vec4 border = glm::vec4(0.0f));
  // Adds the widgets listed above; false when some did not fit (the sprites
  // that fitted are there).
  static bool GenerateBasics(SpriteAtlas& atlas);
  // When this build of the painting was compiled: painted pixels kept
  // between runs are keyed by it.
  static const char* BuildStamp();

  // 0..255 channels to a colour.
  static glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

  // Signed distances in pixels, negative inside.
  static float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
  static float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r) {
    return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y);
  }
  // A rectangle of half extents `half` with corners rounded by `radius`.
  static float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - c) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  }
  // A capsule from a to b of radius r.
  static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
  }
  // A closed polygon of n points (any winding, may be concave).
  static float Polygon(glm::vec2 p, const glm::vec2* v, int n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  }
  // A ring of radius r and half thickness t, limited to `halfAngle` (radians)
  // around +x.
  static float Arc(glm::vec2 p, glm::vec2 c, float r, float t, float halfAngle) {
    const glm::vec2 d = p - c;
    const float ring = std::abs(glm::length(d) - r) - t;
    const float ang = std::abs(std::atan2(d.y, d.x));
    return std::max(ring, (ang - halfAngle) * r);
  }
  // Union of two distances, blended over k pixels.
  static float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return glm::mix(b, a, h) - k * h * (1.0f - h);
  }
  // The ten corners of a five-pointed star pointing up, for Polygon.
  static void StarPoints(glm::vec2 c, float outer, float inner, glm::vec2* out);
};

}  // namespace engine::ui
