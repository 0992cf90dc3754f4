/*
 * Turns a curve and a time into a progress value, and translates curves to and from their names.
 * EvaluateEase clamps the time once and then picks a closed formula, so the helpers and cases can
 * count on x in [0, 1]. The name functions share one table indexed by the enum's value. Nothing
 * here keeps state between calls.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled down by two, so it needs a larger constant to dip as far as
// InBack: both go down to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Must list the names in the enum's order, because both lookups cast between index and Ease. A
// name left out would shift the later ones and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas that meet at 1, since n1 equals d1 squared. For x = 0.5 the second applies: x
// becomes about -0.0455 and the result is 0.7656.
float OutBounce(float x) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (x < 1.0f / d1) return n1 * x * x;
  if (x < 2.0f / d1) {
    x -= 1.5f / d1;
    return n1 * x * x + 0.75f;
  }
  if (x < 2.5f / d1) {
    x -= 2.25f / d1;
    return n1 * x * x + 0.9375f;
  }
  x -= 2.625f / d1;
  return n1 * x * x + 0.984375f;
}

// In/out pairs built from one "in" curve keep the three variants consistent.
float InOutPow(float x, float p) {
  // Both halves give 0.5 at x = 0.5. With p = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
  return x < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(x, p) : 1.0f - std::pow(-2.0f * x + 2.0f, p) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float x) {
  // Also keeps the square roots and fractional powers below away from negative input.
  x = std::clamp(x, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return x;
    case Ease::InSine: return 1.0f - std::cos(x * kPi / 2.0f);
    case Ease::OutSine: return std::sin(x * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * x) - 1.0f) / 2.0f;
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return 1.0f - (1.0f - x) * (1.0f - x);
    case Ease::InOutQuad: return InOutPow(x, 2.0f);
    case Ease::InCubic: return x * x * x;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - x, 3.0f);
    case Ease::InOutCubic: return InOutPow(x, 3.0f);
    case Ease::InQuart: return std::pow(x, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - x, 4.0f);
    case Ease::InOutQuart: return InOutPow(x, 4.0f);
    case Ease::InQuint: return std::pow(x, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - x, 5.0f);
    case Ease::InOutQuint: return InOutPow(x, 5.0f);
    case Ease::InExpo: return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f);
    // The formula alone would stop at 1 - 1/1024, so the end is returned exactly; InExpo does the
    // same at 0.
    case Ease::OutExpo: return x >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x);
    case Ease::InOutExpo:
      if (x <= 0.0f) return 0.0f;
      if (x >= 1.0f) return 1.0f;
      return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * x + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - x * x);
    case Ease::OutCirc: return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
    case Ease::InOutCirc:
      return x < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * x * x)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * x + 2.0f) * (-2.0f * x + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * x * x * x - kBack * x * x;
    case Ease::OutBack: {
      const float y = x - 1.0f;
      return 1.0f + (kBack + 1.0f) * y * y * y + kBack * y * y;
    }
    case Ease::InOutBack: {
      const float y = 2.0f * x;
      // The second half uses y - 2, which runs from -1 to 0, to mirror the first.
      return x < 0.5f ? (y * y * ((kBackInOut + 1.0f) * y - kBackInOut)) / 2.0f
                      : ((y - 2.0f) * (y - 2.0f) * ((kBackInOut + 1.0f) * (y - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      if (x <= 0.0f) return 0.0f;
      if (x >= 1.0f) return 1.0f;
      return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      if (x <= 0.0f) return 0.0f;
      if (x >= 1.0f) return 1.0f;
      // At x = 1 this would give about 1.0005, hence the early returns.
      return std::pow(2.0f, -10.0f * x) * std::sin((10.0f * x - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      if (x <= 0.0f) return 0.0f;
      if (x >= 1.0f) return 1.0f;
      const float s = std::sin((20.0f * x - 11.125f) * (2.0f * kPi / 4.5f));
      return x < 0.5f ? -(std::pow(2.0f, 20.0f * x - 10.0f) * s) / 2.0f
                      : (std::pow(2.0f, -20.0f * x + 10.0f) * s) / 2.0f + 1.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - x);
    case Ease::OutBounce: return OutBounce(x);
    case Ease::InOutBounce:
      // Each half replays the bounce at double speed and half height: 0.25 gives (1 - 0.7656) / 2,
      // about 0.117.
      return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
    case Ease::Count: break;
  }
  // Reached by Count and by values outside the enum, which behave as Linear.
  return x;
}

bool TryParseEase(std::string_view name, Ease& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

Ease EaseFromName(std::string_view name, Ease fallback) {
  Ease e = fallback;
  // The result can be ignored because a failed parse leaves the fallback in e.
  TryParseEase(name, e);
  return e;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace engine
