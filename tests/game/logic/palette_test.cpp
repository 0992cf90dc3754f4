// The numbers' colours as players see them: the digits' contrast on every
// plate, and the colour-blind palette kept apart under simulated colour-vision
// deficiencies.
//
// Simulation: the full-severity matrices of Machado, Oliveira and Fernandes
// (2009) applied to linear RGB. Distance: CIEDE2000 in CIELAB (D65).
//
// The threshold: one CIEDE2000 unit is about the smallest difference seen
// between two large patches side by side. A number's plate is small (a few
// millimetres on a phone), seen for a moment and compared with a cube further
// down the board rather than beside it, which takes several times more; and
// a simulated dichromat is an average viewer. Twelve units keeps every pair
// clearly apart with room for a real eye and screen to differ from the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Managers/CubeManager.h"
#include "Util/ColorContrast.h"

namespace {

using Brenvo::Util::ColorContrast;
using Palette = std::array<glm::vec4, 12>;
using Mat3 = std::array<std::array<double, 3>, 3>;

constexpr double kApart = 12.0;

struct Vision {
  const char* name;
  Mat3 m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
  double L, a, b;
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Lab Seen(const glm::vec4& srgb, const Mat3& m) {
  const double in[3] = {Linear(srgb.r), Linear(srgb.g), Linear(srgb.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double X = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double Z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Deg(double r) { return r * 180.0 / M_PI; }
double Rad(double d) { return d * M_PI / 180.0; }

double DeltaE2000(const Lab& x, const Lab& y) {
  const double C1 = std::hypot(x.a, x.b), C2 = std::hypot(y.a, y.b), Cb = (C1 + C2) / 2;
  const double G = 0.5 * (1 - std::sqrt(std::pow(Cb, 7) / (std::pow(Cb, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
  const double C1p = std::hypot(a1, x.b), C2p = std::hypot(a2, y.b);
  auto hue = [](double b, double a) { return a == 0 && b == 0 ? 0.0 : std::fmod(Deg(std::atan2(b, a)) + 360.0, 360.0); };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  const double dL = y.L - x.L, dC = C2p - C1p;
  double dh = 0;
  if (C1p * C2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(Rad(dh / 2));
  const double Lb = (x.L + y.L) / 2, Cbp = (C1p + C2p) / 2;
  double hb = h1 + h2;
  if (C1p * C2p != 0) {
    hb = (h1 + h2) / 2;
    if (std::abs(h1 - h2) > 180) hb += hb < 180 ? 180 : -180;
  }
  const double T = 1 - 0.17 * std::cos(Rad(hb - 30)) + 0.24 * std::cos(Rad(2 * hb)) + 0.32 * std::cos(Rad(3 * hb + 6)) -
                   0.20 * std::cos(Rad(4 * hb - 63));
  const double dTheta = 30 * std::exp(-std::pow((hb - 275) / 25, 2));
  const double RC = 2 * std::sqrt(std::pow(Cbp, 7) / (std::pow(Cbp, 7) + std::pow(25.0, 7)));
  const double SL = 1 + 0.015 * std::pow(Lb - 50, 2) / std::sqrt(20 + std::pow(Lb - 50, 2));
  const double SC = 1 + 0.045 * Cbp, SH = 1 + 0.015 * Cbp * T;
  const double RT = -std::sin(Rad(2 * dTheta)) * RC;
  return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

struct Closest {
  double distance = 1e9;
  int a = -1, b = -1;
};
Closest ClosestPair(const Palette& p, const Mat3& m) {
  Closest c;
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j)
      if (const double d = DeltaE2000(Seen(p[i], m), Seen(p[j], m)); d < c.distance) c = {d, i, j};
  return c;
}

const Brenvo::Managers::CubeManager& Cubes() {
  static const Brenvo::Managers::CubeManager cubes;
  return cubes;
}

}  // namespace

// The measures themselves, against published values: the guidelines' grey
// that just misses 4.5 on white, and pairs from the CIEDE2000 test data.
TEST(Palette, MeasuresMatchPublishedValues) {
  EXPECT_NEAR(ColorContrast::Ratio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 1e-3f);
  EXPECT_NEAR(ColorContrast::Ratio(glm::vec4(glm::vec3(0x77 / 255.0f), 1), {1, 1, 1, 1}), 4.48f, 0.01f);
  EXPECT_NEAR(ColorContrast::Ratio(glm::vec4(glm::vec3(0x76 / 255.0f), 1), {1, 1, 1, 1}), 4.54f, 0.01f);
  EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
  EXPECT_NEAR(DeltaE2000({50, -1, 2}, {50, 0, 0}), 2.3669, 1e-4);
}

// White digits on the 2's yellow plate read at 1.5:1; each plate of either
// palette now takes an ink that reads at 4.5:1 or better.
TEST(Palette, EveryPlateTakesAnInkThatReads) {
  for (const auto* palette : {&Cubes().cubeColors, &Cubes().colorBlindCubeColors}) {
    for (std::size_t i = 0; i < palette->size(); ++i) {
      const glm::vec4 plate = (*palette)[i];
      const glm::vec4 ink = ColorContrast::ReadableInk(plate);
      EXPECT_GE(ColorContrast::Ratio(ink, plate), ColorContrast::kMinimumRatio)
          << "number " << (2 << i) << (palette == &Cubes().cubeColors ? "" : " (colour-blind)");
    }
  }
  EXPECT_LT(ColorContrast::Ratio(ColorContrast::kLightInk, Cubes().cubeColors[0]), 2.0f) << "the old white on yellow";
  EXPECT_EQ(ColorContrast::ReadableInk(Cubes().cubeColors[0]), ColorContrast::kDarkInk);
  EXPECT_EQ(ColorContrast::ReadableInk(Cubes().cubeColors[11]), ColorContrast::kLightInk);
}

// Each pair of the colour-blind palette stays apart for every vision, while
// the default palette, which no simulation was asked of, runs two numbers
// together under deuteranopia: the simulation does see confusions.
TEST(Palette, ColourBlindPaletteStaysApartUnderEveryDeficiency) {
  for (const Vision& v : kVisions) {
    const Closest c = ClosestPair(Cubes().colorBlindCubeColors, v.m);
    EXPECT_GE(c.distance, kApart) << v.name << ": " << (2 << c.a) << " and " << (2 << c.b);
  }
  EXPECT_LT(ClosestPair(Cubes().cubeColors, kVisions[2].m).distance, kApart / 2);
}
