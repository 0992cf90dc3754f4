#pragma once
// The standard easing curves. Each maps normalised time t in [0, 1] to a
// progress value with f(0) = 0 and f(1) = 1; Back and Elastic overshoot
// (values outside [0, 1] in between).

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Count
};

// Progress of `ease` at t; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad (exact, case-sensitive names as in the enum).
// Unknown names give `fallback`.
Ease EaseFromName(std::string_view name, Ease fallback = Ease::OutQuad);
// False when the name is unknown (out is left alone).
bool TryParseEase(std::string_view name, Ease& out);
// The enum member's name; "Linear" for values out of range.
std::string_view EaseName(Ease ease);

}  // namespace engine
