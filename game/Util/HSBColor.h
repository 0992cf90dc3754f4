/*
 * Splits the hue circle into six sectors, each choosing which channels take full brightness, the
 * floor `p` and a ramp; alpha passes through.
 */
#pragma once
// Hue, saturation, brightness and alpha, each in 0..1, converted to RGBA.
#include <cmath>

#include <glm/glm.hpp>

namespace Brenvo::Util {

struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  HSBColor() = default;
  HSBColor(float hue, float saturation, float brightness, float alpha = 1) : h(hue), s(saturation), b(brightness), a(alpha) {}

  static glm::vec4 ToColor(const HSBColor& c) {
    if (c.s <= 0) return {c.b, c.b, c.b, c.a};
    float hue = c.h - std::floor(c.h);  // wrap into [0, 1)
    const float sector = hue * 6.0f;
    // A tiny negative hue can round to exactly 1 above, giving sector 6; the remainder maps it to
    // 0.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // Hue 0.25 with s = b = 1 gives i = 1, f = 0.5, q = 0.5, p = 0: colour (0.5, 1, 0).
    const float p = c.b * (1 - c.s), q = c.b * (1 - c.s * f), t = c.b * (1 - c.s * (1 - f));
    switch (i) {
      case 0: return {c.b, t, p, c.a};
      case 1: return {q, c.b, p, c.a};
      case 2: return {p, c.b, t, c.a};
      case 3: return {p, q, c.b, c.a};
      case 4: return {t, p, c.b, c.a};
      default: return {c.b, p, q, c.a};
    }
  }
  glm::vec4 ToColor() const { return ToColor(*this); }
};

}  // namespace Brenvo::Util
