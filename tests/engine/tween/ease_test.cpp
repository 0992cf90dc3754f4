/*
 * Compares the easing curves with a table of reference values at five times, then checks the
 * lookup by name and the handling of times outside 0 to 1. The table serves both the value test
 * and the name test, so a new curve needs one row there to be covered by both. The value test also
 * marks which enum values the table holds and fails for one that has no row.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/ease.h"

using engine::Ease;

namespace {

// One curve with its expected values. They may leave the range 0 to 1, since the back and elastic
// curves overshoot: OutBack is already at 1.087697 when t = 0.5.
struct EaseCase {
  Ease ease;
  const char* name;
  std::array<double, 5> at;  // t = 0, .25, .5, .75, 1
};

// Values of the usual closed forms (Penner's curves as commonly published),
// computed independently in double precision.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, "InSine", {0, 0.07612047, 0.2928932, 0.6173166, 1}},
    {Ease::OutSine, "OutSine", {0, 0.3826834, 0.7071068, 0.9238795, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.1464466, 0.5, 0.8535534, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625, 0.0625, 0.3164062, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.6835938, 0.9375, 0.9960938, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625, 0.03125, 0.2373047, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.7626953, 0.96875, 0.9990234, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, "InExpo", {0, 0.005524272, 0.03125, 0.1767767, 1}},
    {Ease::OutExpo, "OutExpo", {0, 0.8232233, 0.96875, 0.9944757, 1}},
    {Ease::InOutExpo, "InOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, "InCirc", {0, 0.03175416, 0.1339746, 0.3385622, 1}},
    {Ease::OutCirc, "OutCirc", {0, 0.6614378, 0.8660254, 0.9682458, 1}},
    {Ease::InOutCirc, "InOutCirc", {0, 0.0669873, 0.5, 0.9330127, 1}},
    {Ease::InBack, "InBack", {0, -0.06413656, -0.0876975, 0.1825903, 1}},
    {Ease::OutBack, "OutBack", {0, 0.8174097, 1.087697, 1.064137, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.09968184, 0.5, 1.099682, 1}},
    {Ease::InElastic, "InElastic", {0, -0.005524272, -0.015625, 0.08838835, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.9116117, 1.015625, 1.005524, 1}},
    {Ease::InOutElastic, "InOutElastic", {0, 0.01196944, 0.5, 0.9880306, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375, 0.234375, 0.5273438, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.4726562, 0.765625, 0.9726562, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
};

}  // namespace

TEST(Ease, EveryCurveMatchesItsFormulaAtQuarterPoints) {
  const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // Indexed by the enum's number, which relies on the curves being numbered from 0 up to Count
  // without gaps.
  bool seen[static_cast<int>(Ease::Count)] = {};
  for (const EaseCase& c : kCases) {
    seen[static_cast<int>(c.ease)] = true;
    for (int i = 0; i < 5; ++i) {
      // The tolerance covers float results set against table values rounded to about seven digits.
      // As an example, InCubic at t = 0.25 is 0.25 cubed, or 0.015625.
      EXPECT_NEAR(engine::EvaluateEase(c.ease, ts[i]), c.at[i], 2e-6) << c.name << " at t=" << ts[i];
    }
    // The ends are exact so that tweens land exactly on their targets.
    EXPECT_EQ(engine::EvaluateEase(c.ease, 1.0f), 1.0f) << c.name;
    // The start may carry a tiny rounding error, unlike the end, which is compared exactly.
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.0f), 0.0f, 1e-7) << c.name;
  }
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) EXPECT_TRUE(seen[i]) << "no case for ease " << i;
}

TEST(Ease, NamesRoundTripAndUnknownNamesFallBack) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(engine::EaseFromName(c.name, Ease::Linear), c.ease) << c.name;
    EXPECT_EQ(engine::EaseName(c.ease), c.name);
  }
  // Preset to a curve that is neither the one asked for nor the fallback used above, so a failed
  // parse that wrote to its output would show.
  Ease e = Ease::InBack;
  EXPECT_FALSE(engine::TryParseEase("outquad", e));  // names are exact
  EXPECT_EQ(e, Ease::InBack);
  EXPECT_EQ(engine::EaseFromName("Wobbly", Ease::InSine), Ease::InSine);
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
  // A time below 0 counts as 0 and one above 1 counts as 1, so a curve that overshoots is not
  // carried on past its ends.
  EXPECT_EQ(engine::EvaluateEase(Ease::OutBack, -0.5f), engine::EvaluateEase(Ease::OutBack, 0.0f));
  EXPECT_EQ(engine::EvaluateEase(Ease::InElastic, 3.0f), 1.0f);
}
