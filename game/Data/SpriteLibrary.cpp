/*
 * Paints sprites into an atlas from distance functions, which are negative inside a shape; y grows
 * downward. Each painter lays shapes over earlier ones, so the order of its calls decides what
 * covers what. One Draw overload makes the sprites in a fixed sequence. The other first runs that
 * sequence on a blank atlas with painting off, to learn the places and build a cache key, then
 * takes the pixels stored under that key or paints for real.
 */
#include "Data/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/disk_cache.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/sprite_generator.h"

namespace Brenvo::Data {
namespace {

using glm::vec2;
using glm::vec4;
using G = engine::ui::SpriteGenerator;
using Painter = G::Painter;

const vec4 kInk = G::Rgb(40, 30, 50, 0.9f);
const vec4 kWhite(1.0f);
const vec4 kDigitInk = G::Rgb(18, 15, 23);

void Apple(Painter& p) {
  // The stem goes first so the body hides its lower end: it starts 26 above the centre, while the
  // body's top there is about 31 above.
  const vec2 c = p.size() * 0.5f;
  auto body = [c](vec2 q) {
    return G::SmoothUnion(G::SmoothUnion(G::Circle(q, c + vec2(-14, 4), 38), G::Circle(q, c + vec2(14, 4), 38), 10.0f),
                          G::Circle(q, c + vec2(0, 14), 38), 8.0f);
  };
  p.Fill([c](vec2 q) { return G::Segment(q, c + vec2(0, -26), c + vec2(5, -50), 4.5f); }, G::Rgb(110, 70, 40), kInk, 3);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(18, -44), {16, 8}); }, G::Rgb(90, 190, 80), kInk, 3);
  p.Shape(
      body,
      [c](vec2 q) {
        return glm::mix(G::Rgb(250, 90, 80), G::Rgb(200, 30, 40), std::clamp((q.y - c.y + 40) / 80, 0.0f, 1.0f));
      },
      kInk, 4);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-26, -6), {8, 13}); }, vec4(1, 1, 1, 0.45f));
}

void Aubergine(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  auto body = [c](vec2 q) {
    return G::SmoothUnion(G::Circle(q, c + vec2(10, 18), 36), G::Segment(q, c + vec2(-18, -30), c + vec2(8, 14), 22),
                          14.0f);
  };
  // Body first here, unlike the apple, because the green cap painted next has to lie over it.
  p.Shape(
      body,
      [c](vec2 q) {
        return glm::mix(G::Rgb(170, 100, 210), G::Rgb(100, 40, 140), std::clamp((q.x - c.x + 40) / 90, 0.0f, 1.0f));
      },
      kInk, 4);
  p.Fill(
      [c](vec2 q) {
        return G::SmoothUnion(G::Ellipse(q, c + vec2(-20, -36), {22, 11}),
                              G::Segment(q, c + vec2(-22, -44), c + vec2(-32, -58), 4), 4);
      },
      G::Rgb(90, 180, 80), kInk, 3);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-4, 0), {6, 16}); }, vec4(1, 1, 1, 0.35f));
}

void Corn(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  auto cob = [c](vec2 q) { return G::Ellipse(q, c + vec2(0, -6), {26, 48}); };
  p.Shape(
      cob, [](vec2) { return G::Rgb(255, 205, 60); }, kInk, 4);
  // Kernels.
  for (int row = -4; row <= 4; ++row) {
    for (int col = -2; col <= 2; ++col) {
      // Odd rows shift by 5, half the spacing of 10. For negative odd rows % gives -1, which still
      // counts as true, so rows above and below the middle stagger alike.
      const vec2 k = c + vec2(col * 10.0f + (row % 2 ? 5.0f : 0.0f), -6 + row * 10.0f);
      // Keeps a kernel when its centre lies at least 5 inside the cob, which leaves room for its
      // radius of 3.6.
      if (cob(k) > -5) continue;
      p.Fill([k](vec2 q) { return G::Circle(q, k, 3.6f); }, G::Rgb(240, 160, 30, 0.9f));
    }
  }
  // Multiplying x by side mirrors the leaf: -1 gives the left one, 1 the right. Taking 2 off the
  // distance grows the polygon by 2 and rounds its corners.
  auto husk = [c](vec2 q, float side) {
    const vec2 pts[4] = {c + vec2(side * 4, 56), c + vec2(side * 36, 20), c + vec2(side * 30, -10),
                         c + vec2(side * 16, 30)};
    return G::Polygon(q, pts, 4) - 2.0f;
  };
  p.Fill([&](vec2 q) { return husk(q, -1); }, G::Rgb(110, 200, 90), kInk, 3);
  p.Fill([&](vec2 q) { return husk(q, 1); }, G::Rgb(80, 170, 70), kInk, 3);
}

void Star(Painter& p, bool filled) {
  const vec2 c = p.size() * 0.5f + vec2(0, 4);
  vec2 pts[10];
  G::StarPoints(c, 58, 26, pts);
  auto star = [&](vec2 q) { return G::Polygon(q, pts, 10) + 3.0f; };  // rounded a little below
  auto rounded = [&](vec2 q) { return star(q) - 3.0f; };
  if (filled) {
    p.Shape(
        rounded,
        [c](vec2 q) {
          return glm::mix(G::Rgb(255, 230, 90), G::Rgb(255, 170, 20), std::clamp((q.y - c.y + 50) / 100, 0.0f, 1.0f));
        },
        G::Rgb(170, 90, 10), 5);
    vec2 inner[10];
    G::StarPoints(c + vec2(0, -6), 30, 13, inner);
    p.Fill([&](vec2 q) { return G::Polygon(q, inner, 10); }, vec4(1, 1, 0.85f, 0.35f));
  } else {
    p.Fill(rounded, G::Rgb(120, 120, 135), G::Rgb(70, 70, 85), 5);
    vec2 inner[10];
    G::StarPoints(c, 38, 17, inner);
    p.Fill([&](vec2 q) { return G::Polygon(q, inner, 10) - 1.0f; }, G::Rgb(95, 95, 110));
  }
}

void Coin(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  p.Fill([c](vec2 q) { return G::Circle(q, c, 42); }, G::Rgb(230, 150, 20), G::Rgb(140, 80, 10), 3);
  // The face is centred 2 higher than the rim, so the rim shows 10 at the bottom (42 - 32) but 6
  // at the top (42 - 36), which gives the coin thickness.
  p.Shape([c](vec2 q) { return G::Circle(q, c + vec2(0, -2), 34); },
          [c](vec2 q) {
            return glm::mix(G::Rgb(255, 235, 110), G::Rgb(250, 185, 40), std::clamp((q.y - c.y + 34) / 68, 0.0f, 1.0f));
          });
  vec2 pts[10];
  G::StarPoints(c + vec2(0, 0), 20, 9, pts);
  p.Fill([&](vec2 q) { return G::Polygon(q, pts, 10); }, G::Rgb(230, 150, 20));
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-18, -18), {8, 5}); }, vec4(1, 1, 1, 0.6f));
}

void Gem(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  const vec2 outline[6] = {c + vec2(-26, -30), c + vec2(26, -30),  c + vec2(42, -10),
                           c + vec2(0, 40),    c + vec2(-42, -10), c + vec2(-26, -30)};
  p.Fill([&](vec2 q) { return G::Polygon(q, outline, 5) - 1.0f; }, G::Rgb(60, 200, 240), G::Rgb(20, 70, 140), 4);
  const vec2 top[4] = {c + vec2(-26, -30), c + vec2(26, -30), c + vec2(42, -10), c + vec2(-42, -10)};
  p.Fill([&](vec2 q) { return G::Polygon(q, top, 4); }, G::Rgb(160, 240, 255));
  const vec2 mid[3] = {c + vec2(-18, -10), c + vec2(18, -10), c + vec2(0, 36)};
  p.Fill([&](vec2 q) { return G::Polygon(q, mid, 3); }, G::Rgb(100, 220, 250));
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-14, -21), {7, 3}); }, vec4(1, 1, 1, 0.8f));
}

void Slash(Painter& p) {
  // Call this last, so the bar crosses over the picture. Its ends are fractions of the canvas: on
  // 96 x 96 it runs from about 17 to about 79 on both axes.
  const vec2 s = p.size();
  p.Fill([s](vec2 q) { return G::Segment(q, vec2(s.x * 0.18f, s.y * 0.18f), vec2(s.x * 0.82f, s.y * 0.82f), 5); },
         G::Rgb(235, 60, 60), kInk, 3);
}

void Vibration(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f;
  p.Fill(
      [c](vec2 q) {
        // max with a negated distance cuts the second box out of the first, leaving a frame 6 wide
        // at the top and sides and 12 at the bottom.
        return std::max(G::Box(q, c, {16, 28}, 6), -G::Box(q, c + vec2(0, -3), {10, 19}, 2));
      },
      kWhite, kInk, 3);
  p.Fill([c](vec2 q) { return G::Circle(q, c + vec2(0, 22), 2.5f); }, kWhite);
  for (float side : {-1.0f, 1.0f}) {
    p.Fill(
        [c, side](vec2 q) {
          const vec2 d = q - c;
          // Multiplying x by side mirrors the pixel, so one arc serves both sides: with side -1, a
          // pixel 30 left of the centre is tested as if it were 30 right of it.
          return G::Arc(vec2(side * d.x, d.y), vec2(0), 30, 2.5f, 0.55f);
        },
        kWhite, kInk, 2.5f);
    p.Fill(
        [c, side](vec2 q) {
          const vec2 d = q - c;
          return G::Arc(vec2(side * d.x, d.y), vec2(0), 40, 2.5f, 0.45f);
        },
        kWhite, kInk, 2.5f);
  }
  if (!on) Slash(p);
}

void Music(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f;
  auto note = [c](vec2 q) {
    // Joining the heads, stems and beam with min gives one distance for the whole note, so the ink
    // follows the outer edge instead of crossing each joint.
    float d = G::Ellipse(q, c + vec2(-16, 22), {11, 8});
    d = std::min(d, G::Ellipse(q, c + vec2(18, 16), {11, 8}));
    d = std::min(d, G::Segment(q, c + vec2(-6, 22), c + vec2(-6, -24), 3));
    d = std::min(d, G::Segment(q, c + vec2(28, 16), c + vec2(28, -30), 3));
    const vec2 beam[4] = {c + vec2(-9, -28), c + vec2(31, -36), c + vec2(31, -24), c + vec2(-9, -16)};
    return std::min(d, G::Polygon(q, beam, 4));
  };
  p.Fill(note, kWhite, kInk, 3);
  if (!on) Slash(p);
}

void Sound(Painter& p, bool on) {
  // Moved 8 left to make room for the waves. Slash works from the canvas size, so its bar stays
  // centred on the canvas.
  const vec2 c = p.size() * 0.5f + vec2(-8, 0);
  const vec2 speaker[6] = {c + vec2(-22, -10), c + vec2(-8, -10), c + vec2(8, -24),
                           c + vec2(8, 24),    c + vec2(-8, 10),  c + vec2(-22, 10)};
  p.Fill([&](vec2 q) { return G::Polygon(q, speaker, 6) - 2.0f; }, kWhite, kInk, 3);
  if (on) {
    p.Fill([c](vec2 q) { return G::Arc(q, c + vec2(4, 0), 20, 3, 0.8f); }, kWhite, kInk, 2.5f);
    p.Fill([c](vec2 q) { return G::Arc(q, c + vec2(4, 0), 32, 3, 0.8f); }, kWhite, kInk, 2.5f);
  } else {
    Slash(p);
  }
}

// An eye whose iris holds three colours told apart by every eye.
void Palette(Painter& p, bool on) {
  const vec2 c = p.size() * 0.5f;
  auto eye = [c](vec2 q) {
    // max keeps what lies in both circles: a lens about 66 wide, 2 * sqrt(42 * 42 - 26 * 26), and
    // 32 high, 2 * (42 - 26).
    return std::max(G::Circle(q, c + vec2(0, 26), 42), G::Circle(q, c + vec2(0, -26), 42));
  };
  p.Fill(eye, kWhite, kInk, 3);
  const vec4 dots[3] = {G::Rgb(0, 114, 178), G::Rgb(230, 159, 0), G::Rgb(204, 121, 167)};
  for (int i = 0; i < 3; ++i) {
    // Starts straight up (-90 degrees) and steps by 120. The centres are about 13.9 apart, less
    // than two radii of 9, so the dots overlap and the last one lies on top.
    const float a = -1.5708f + static_cast<float>(i) * 2.0944f;
    const vec2 at = c + vec2(std::cos(a), std::sin(a)) * 8.0f;
    p.Fill([at](vec2 q) { return G::Circle(q, at, 9); }, dots[i], kInk, 1.5f);
  }
  if (!on) Slash(p);
}

// --- boost cards (160 x 160, centred, read at a glance on a phone) ---

// A fruit cube seen from the front: rounded, with a lighter top band.
void CubeFace(Painter& p, vec2 c, float half, vec4 base, vec4 top, float alpha = 1.0f) {
  auto box = [c, half](vec2 q) { return G::Box(q, c, vec2(half), half * 0.28f); };
  p.Shape(
      box,
      [c, half, base, top, alpha](vec2 q) {
        vec4 col = glm::mix(top, base, std::clamp((q.y - c.y + half) / (half * 2), 0.0f, 1.0f));
        // alpha fades the fill and the highlight but not the outline: kInk is passed as it is, so
        // faint copies keep a clear edge.
        col.a *= alpha;
        return col;
      },
      kInk, 4);
  p.Fill([c, half](vec2 q) { return G::Ellipse(q, c + vec2(-half * 0.45f, -half * 0.55f), {half * 0.28f, half * 0.14f}); },
         vec4(1, 1, 1, 0.55f * alpha));
}

void BoostClear(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  // Beams fanning down from the pyramid's eye onto bursting cubes.
  for (float x : {-46.0f, 0.0f, 46.0f}) {
    p.Fill([c, x](vec2 q) { return G::Segment(q, c + vec2(0, -34), c + vec2(x, 44), 5); }, G::Rgb(255, 70, 50, 0.9f));
    p.Fill([c, x](vec2 q) { return G::Segment(q, c + vec2(0, -34), c + vec2(x, 44), 2); }, G::Rgb(255, 230, 160));
    vec2 pts[10];
    G::StarPoints(c + vec2(x, 50), 20, 9, pts);
    p.Fill([&](vec2 q) { return G::Polygon(q, pts, 10); }, G::Rgb(255, 200, 60), G::Rgb(200, 80, 20), 2.5f);
  }
  // The beams start 34 above the centre, inside this triangle (72 to 6 above), so painting it
  // after them hides their common origin.
  const vec2 tri[3] = {c + vec2(0, -72), c + vec2(44, -6), c + vec2(-44, -6)};
  p.Fill([&](vec2 q) { return G::Polygon(q, tri, 3) - 3.0f; }, G::Rgb(235, 175, 90), kInk, 4);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(0, -30), {14, 9}); }, kWhite, kInk, 2.5f);
  p.Fill([c](vec2 q) { return G::Circle(q, c + vec2(0, -30), 5); }, G::Rgb(220, 40, 40));
}

void BoostGhost(Painter& p) {
  const vec2 c = p.size() * 0.5f + vec2(0, 4);
  // Its trail of faded copies, then the see-through cube itself.
  CubeFace(p, c + vec2(-30, 10), 34, G::Rgb(150, 200, 255), G::Rgb(220, 240, 255), 0.25f);
  // The cubes go from far to near, each larger and more opaque (34 at 0.25, 38 at 0.45, 44 at
  // 0.8), so a nearer one overlaps those behind.
  CubeFace(p, c + vec2(-14, 5), 38, G::Rgb(150, 200, 255), G::Rgb(220, 240, 255), 0.45f);
  CubeFace(p, c + vec2(8, 0), 44, G::Rgb(140, 190, 250), G::Rgb(225, 242, 255), 0.8f);
  for (float side : {-1.0f, 1.0f})
    p.Fill([c, side](vec2 q) { return G::Ellipse(q, c + vec2(8 + side * 16, -4), {7, 11}); }, G::Rgb(40, 40, 80));
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(8, 20), {9, 7}); }, G::Rgb(40, 40, 80));
}

void BoostCalm(Painter& p) {
  const vec2 c = p.size() * 0.5f + vec2(0, 8);
  const vec2 tri[3] = {c + vec2(0, -62), c + vec2(64, 44), c + vec2(-64, 44)};
  p.Shape(
      [&](vec2 q) { return G::Polygon(q, tri, 3) - 4.0f; },
      [c](vec2 q) {
        return glm::mix(G::Rgb(250, 205, 120), G::Rgb(215, 150, 70), std::clamp((q.y - c.y + 60) / 110, 0.0f, 1.0f));
      },
      kInk, 4);
  // Closed, content eyes and a smile.
  for (float side : {-1.0f, 1.0f})
    p.Fill([c, side](vec2 q) { return G::Arc(vec2(q.x, 2 * c.y - q.y), vec2(c.x + side * 17, 2 * c.y - 6), 10, 3, 1.2f); },
           G::Rgb(60, 40, 30));
  p.Fill([c](vec2 q) {
    // The offset's x and y are swapped in the Arc call, so what Arc draws to the right of its
    // centre lands below it: a pixel 16 under the centre is tested as (16, 0).
    const vec2 d = q - (c + vec2(0, 10));
    return G::Arc(vec2(d.y, d.x), vec2(0), 16, 3.5f, 1.1f);
  }, G::Rgb(60, 40, 30));
  // A cool blue heart: more room before it gets angry.
  auto heart = [c](vec2 q) {
    const vec2 h = c + vec2(46, -52);
    // The array is a temporary that lives until the end of this return expression, so the pointer
    // from data() stays valid for the Polygon call.
    return G::SmoothUnion(G::SmoothUnion(G::Circle(q, h + vec2(-9, -4), 11), G::Circle(q, h + vec2(9, -4), 11), 2),
                          G::Polygon(q, std::array<vec2, 3>{h + vec2(-19, 0), h + vec2(19, 0), h + vec2(0, 20)}.data(), 3),
                          3);
  };
  p.Fill(heart, G::Rgb(90, 180, 255), kInk, 3);
}

void BoostRainbow(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  const vec4 bands[6] = {G::Rgb(240, 70, 70), G::Rgb(250, 150, 50), G::Rgb(250, 220, 60),
                         G::Rgb(90, 200, 90), G::Rgb(70, 150, 240), G::Rgb(150, 90, 220)};
  auto box = [c](vec2 q) { return G::Box(q, c, vec2(50), 14); };
  p.Shape(
      box,
      [c, &bands](vec2 q) {
        // Each band is about 16.7 high: a pixel 20 below the centre gives 70 / 16.7 = 4.2, so band
        // 4, blue. The bottom edge would give 6, and the clamp keeps such pixels from reading
        // outside bands.
        const int i = std::clamp(static_cast<int>((q.y - c.y + 50) / (100.0f / 6)), 0, 5);
        return bands[i];
      },
      kInk, 4);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-22, -30), {14, 7}); }, vec4(1, 1, 1, 0.6f));
  vec2 pts[10];
  G::StarPoints(c + vec2(42, -44), 20, 8, pts);
  p.Fill([&](vec2 q) { return G::Polygon(q, pts, 10); }, kWhite, kInk, 2.5f);
}

void BoostWings(Painter& p) {
  const vec2 c = p.size() * 0.5f + vec2(0, 8);
  for (float side : {-1.0f, 1.0f}) {
    auto wing = [c, side](vec2 q) {
      const vec2 d = vec2((q.x - c.x) * side, q.y - c.y);
      float w = G::Ellipse(d, vec2(50, -18), {30, 16});
      w = G::SmoothUnion(w, G::Ellipse(d, vec2(54, -2), {24, 10}), 4);
      return G::SmoothUnion(w, G::Ellipse(d, vec2(48, 12), {18, 8}), 4);
    };
    p.Fill(wing, kWhite, kInk, 3.5f);
  }
  // Painted after the wings to hide their roots: the top feather starts 20 from the centre, inside
  // the cube's half width of 36.
  CubeFace(p, c, 36, G::Rgb(230, 60, 70), G::Rgb(255, 140, 130));
  p.Text("2", c + vec2(0, 2), 40, kWhite, G::Rgb(30, 20, 40), 4);
}

// The idle island's currencies, 96 x 96.
void IslandWood(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  p.Fill([c](vec2 q) { return G::Box(q, c + vec2(-6, 0), {30, 17}, 14); }, G::Rgb(150, 95, 50), G::Rgb(70, 40, 20), 3);
  p.Fill([c](vec2 q) { return G::Segment(q, c + vec2(-30, -6), c + vec2(14, -6), 2.5f); }, G::Rgb(115, 70, 35));
  p.Fill([c](vec2 q) { return G::Segment(q, c + vec2(-26, 7), c + vec2(10, 7), 2.5f); }, G::Rgb(115, 70, 35));
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(26, 0), {14, 19}); }, G::Rgb(240, 205, 140), G::Rgb(70, 40, 20), 3);
  // abs turns the filled ellipse into its edge line, and taking off 1.5 makes that a ring about 3
  // wide on the cut end.
  p.Fill([c](vec2 q) { return std::abs(G::Ellipse(q, c + vec2(26, 0), {7, 10})) - 1.5f; }, G::Rgb(185, 130, 75));
}

void IslandStone(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  const vec2 outline[7] = {c + vec2(-36, 14), c + vec2(-28, -16), c + vec2(-4, -32), c + vec2(26, -24),
                           c + vec2(38, 4),   c + vec2(24, 30),   c + vec2(-20, 30)};
  p.Fill([&](vec2 q) { return G::Polygon(q, outline, 7) - 2.0f; }, G::Rgb(150, 155, 165), G::Rgb(55, 58, 70), 3);
  const vec2 facet[4] = {c + vec2(-24, -12), c + vec2(-4, -26), c + vec2(18, -18), c + vec2(-2, -4)};
  p.Fill([&](vec2 q) { return G::Polygon(q, facet, 4); }, G::Rgb(200, 205, 212));
  p.Fill([c](vec2 q) { return G::Segment(q, c + vec2(6, 8), c + vec2(24, 20), 2.0f); }, G::Rgb(105, 110, 122));
}

void IslandGold(Painter& p) {
  const vec2 c = p.size() * 0.5f;
  const vec2 bar[4] = {c + vec2(-38, 22), c + vec2(-24, -18), c + vec2(24, -18), c + vec2(38, 22)};
  p.Fill([&](vec2 q) { return G::Polygon(q, bar, 4) - 2.0f; }, G::Rgb(250, 190, 40), G::Rgb(130, 75, 10), 3);
  const vec2 top[4] = {c + vec2(-22, -12), c + vec2(22, -12), c + vec2(28, 4), c + vec2(-28, 4)};
  p.Fill([&](vec2 q) { return G::Polygon(q, top, 4); }, G::Rgb(255, 228, 110));
  vec2 pts[10];
  G::StarPoints(c + vec2(22, -26), 9, 4, pts);
  p.Fill([&](vec2 q) { return G::Polygon(q, pts, 10); }, vec4(1, 1, 1, 0.95f));
}

void IslandPumpkin(Painter& p) {
  const vec2 c = p.size() * 0.5f + vec2(0, 6);
  for (float dx : {-18.0f, 18.0f})
    p.Fill([c, dx](vec2 q) { return G::Ellipse(q, c + vec2(dx, 0), {20, 26}); }, G::Rgb(235, 120, 25), G::Rgb(120, 50, 10), 3);
  // The side lobes each reach 2 past the middle and overlap there; painting this one later hides
  // the seam and leaves them showing as ribs.
  p.Fill([c](vec2 q) { return G::Ellipse(q, c, {20, 28}); }, G::Rgb(250, 150, 40), G::Rgb(120, 50, 10), 3);
  p.Fill([c](vec2 q) { return G::Segment(q, c + vec2(0, -26), c + vec2(5, -38), 4.0f); }, G::Rgb(70, 140, 50),
         G::Rgb(30, 70, 20), 2);
  p.Fill([c](vec2 q) { return G::Ellipse(q, c + vec2(-9, -12), {5, 8}); }, vec4(1, 1, 1, 0.45f));
}

}  // namespace

// &= evaluates its right side even after a failure, so one failed sprite does not stop the later
// ones; the result is true only if each step reported success.
bool SpriteLibrary::Draw(engine::ui::SpriteAtlas& atlas) {
  bool ok = true;
  struct Fruit {
    const char* name;
    void (*draw)(Painter&);
  };
  const Fruit fruits[] = {{"apple", Apple}, {"aubergine", Aubergine}, {"corn", Corn}};
  for (const Fruit& f : fruits) {
    const std::string bare = std::string("fruit_") + f.name;
    // Has to come before the inner loop, since each numbered sprite is derived from this one by
    // name. The seven numbers bring a fruit to eight sprites.
    ok &= G::Make(atlas, bare, {128, 128}, f.draw);
    // The numbered fruits are the bare one with a label on top.
    for (int n = 2; n <= 128; n *= 2) {
      const std::string label = std::to_string(n);
      // Dark digits in a thick white outline read on any fruit and any tile
      // behind it; as large as three digits allow.
      ok &= G::Derive(atlas, bare + "_" + label, bare, [&](Painter& p) {
        // Of the numbers made here only 128 has three digits, so it takes 52 and the other six
        // take 64.
        p.Text(label, p.size() * 0.5f + vec2(0, 16), n >= 100 ? 52.0f : 64.0f, kDigitInk, kWhite, 6.0f);
      });
    }
  }
  ok &= G::Make(atlas, "star_filled", {128, 128}, [](Painter& p) { Star(p, true); });
  ok &= G::Make(atlas, "star_empty", {128, 128}, [](Painter& p) { Star(p, false); });
  ok &= G::Make(atlas, "coin", {96, 96}, Coin);
  ok &= G::Make(atlas, "gem", {96, 96}, Gem);
  ok &= G::Make(atlas, "vibration_on", {96, 96}, [](Painter& p) { Vibration(p, true); });
  ok &= G::Make(atlas, "vibration_off", {96, 96}, [](Painter& p) { Vibration(p, false); });
  ok &= G::Make(atlas, "music_on", {96, 96}, [](Painter& p) { Music(p, true); });
  ok &= G::Make(atlas, "music_off", {96, 96}, [](Painter& p) { Music(p, false); });
  ok &= G::Make(atlas, "sound_on", {96, 96}, [](Painter& p) { Sound(p, true); });
  ok &= G::Make(atlas, "sound_off", {96, 96}, [](Painter& p) { Sound(p, false); });
  ok &= G::Make(atlas, "palette_on", {96, 96}, [](Painter& p) { Palette(p, true); });
  ok &= G::Make(atlas, "palette_off", {96, 96}, [](Painter& p) { Palette(p, false); });
  ok &= G::Make(atlas, "boost_clear", {160, 160}, BoostClear);
  ok &= G::Make(atlas, "boost_ghost", {160, 160}, BoostGhost);
  ok &= G::Make(atlas, "boost_calm", {160, 160}, BoostCalm);
  ok &= G::Make(atlas, "boost_rainbow", {160, 160}, BoostRainbow);
  ok &= G::Make(atlas, "boost_wings", {160, 160}, BoostWings);
  // The plain widgets go last, where they always were in the atlas.
  ok &= G::GenerateBasics(atlas);
  ok &= G::Make(atlas, "island_wood", {96, 96}, IslandWood);
  ok &= G::Make(atlas, "island_stone", {96, 96}, IslandStone);
  ok &= G::Make(atlas, "island_gold", {96, 96}, IslandGold);
  ok &= G::Make(atlas, "island_pumpkin", {96, 96}, IslandPumpkin);
  return ok;
}

// Without a usable cache, or when atlas has painting off, this is the plain Draw. A hit replaces
// atlas as a whole with one holding just the sprites drawn here, so call this before adding
// others.
bool SpriteLibrary::Draw(engine::ui::SpriteAtlas& atlas, const engine::DiskCache* cache) {
  if (!atlas.painting() || !cache || !cache->enabled()) return Draw(atlas);
  // The places alone are quick; the key is made from them and from the builds
  // of the drawing code here and in the engine.
  engine::ui::SpriteAtlas places(atlas.image().width, atlas.image().height);
  places.SetPainting(false);
  // Kept because a hit returns without a second Draw, and the caller still needs to know whether
  // the sprites fitted.
  const bool fitted = Draw(places);
  // The compiler fills these in when it builds this source file, so a rebuild after changing a
  // painter gives a new key and old pixels are not picked up.
  static constexpr char kBuild[] = __DATE__ " " __TIME__;
  // The stamp above covers this source file alone; the engine's generator is compiled separately
  // and brings its own.
  const std::string_view painter = engine::ui::SpriteGenerator::BuildStamp();
  std::uint64_t key = engine::DiskCache::Hash(kBuild, sizeof kBuild);
  key = engine::DiskCache::Hash(painter.data(), painter.size(), key);
  key ^= places.LayoutHash();
  std::vector<std::uint8_t> pixels;
  // Stored data of the wrong length counts as a miss; it would not match the image's width and
  // height.
  if (cache->Load("sprites", key, pixels) && pixels.size() == places.image().rgba.size()) {
    places.image().rgba = std::move(pixels);
    // Painting was on in atlas at entry, or the first line would have returned; this restores that
    // state for sprites added later.
    places.SetPainting(true);
    atlas = std::move(places);
    return fitted;
  }
  const bool painted = Draw(atlas);
  // Stored even when some sprite did not fit: a later hit takes its result from its own placing
  // run, not from the cache.
  cache->Store("sprites", key, atlas.image().rgba.data(), atlas.image().rgba.size());
  return painted;
}

}  // namespace Brenvo::Data
