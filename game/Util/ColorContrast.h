#pragma once
// Contrast of text against what it is printed on, as the web's accessibility
// guidelines measure it: relative luminance of sRGB colours and the ratio
// (L1 + 0.05) / (L2 + 0.05), from 1 (none) to 21 (black on white).
#include <glm/glm.hpp>

namespace Brenvo::Util {

struct ColorContrast {
  // Normal text needs at least this ratio to be read comfortably.
  static constexpr float kMinimumRatio = 4.5f;
  // The two inks numbers are printed in: near-black on light plates, white on dark ones.
  static constexpr glm::vec4 kDarkInk{0.07f, 0.06f, 0.09f, 1.0f};
  static constexpr glm::vec4 kLightInk{1.0f, 1.0f, 1.0f, 1.0f};

  // Luminance of an sRGB colour (alpha ignored), 0 for black to 1 for white.
  static float RelativeLuminance(const glm::vec4& c);
  // Order does not matter.
  static float Ratio(const glm::vec4& a, const glm::vec4& b);
  // Whichever ink reads better on `plate`.
  static glm::vec4 ReadableInk(const glm::vec4& plate);
};

}  // namespace Brenvo::Util
