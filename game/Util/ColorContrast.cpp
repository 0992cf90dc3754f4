/*
 * Picks the more readable of two inks for a plate: channels are made linear, weighted into a
 * luminance and compared as a ratio.
 */
#include "Util/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace Brenvo::Util {

namespace {
float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float ColorContrast::RelativeLuminance(const glm::vec4& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ColorContrast::Ratio(const glm::vec4& a, const glm::vec4& b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Larger over smaller keeps the result at 1 or more.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 ColorContrast::ReadableInk(const glm::vec4& plate) {
  // A tie goes to the dark ink.
  return Ratio(kDarkInk, plate) >= Ratio(kLightInk, plate) ? kDarkInk : kLightInk;
}

}  // namespace Brenvo::Util
