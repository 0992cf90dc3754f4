/*
 * Builds small canvases through the fixture, then reads the draw list back to check what would be
 * drawn: filled shapes by their area, order and alpha by vertex colour, text by where its glyph
 * quads lie. An edit shows up in the list after BuildDrawList(), Frame() or a simulated press or
 * release, so one of these stands between a change and the look at its vertices. Positions are
 * screen pixels with y upwards, and the screen's centre is (540, 960).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::ui::FillMethod;
using engine::ui::FillOrigin;
using engine::ui::Image;
using engine::ui::ImageType;
using test::UiFixture;

namespace {

double TriangleArea(const engine::DrawList2D& list, std::size_t firstIndex = 0) {
  double area = 0;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  // Indices are taken three at a time, so firstIndex has to be a multiple of three. Adding 2 to i,
  // instead of taking 2 from the unsigned size, keeps an empty list from wrapping round: its area
  // is 0.
  for (std::size_t i = firstIndex; i + 2 < idx.size(); i += 3) {
    const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // Half the cross product of two edges. The absolute value makes the winding irrelevant, but
    // triangles that overlap count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  return area;
}

struct FillCase {
  const char* what;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  double coverage;  // of the rectangle
};

}  // namespace

TEST_F(UiFixture, FillAmountCoversThatShareOfTheRectangle) {
  const FillCase cases[] = {
      {"radial quarter", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25},
      {"radial quarter from the left, anticlockwise", FillMethod::Radial360, FillOrigin::Left, false, 0.25f, 0.25},
      {"radial half", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 0.5},
      {"radial three quarters", FillMethod::Radial360, FillOrigin::Right, true, 0.75f, 0.75},
      {"radial full", FillMethod::Radial360, FillOrigin::Top, true, 1.0f, 1.0},
      {"radial none", FillMethod::Radial360, FillOrigin::Top, true, 0.0f, 0.0},
      {"horizontal", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3},
      {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.6f, 0.6},
  };
  engine::ui::Canvas& canvas = MakeCanvas();
  Image& star = MakeImage(canvas.gameObject(), "star", {0.5f, 0.5f}, {0, 0}, {300, 200});  // not square
  star.SetType(ImageType::Filled);
  for (const FillCase& c : cases) {
    // One image serves all the cases, so each case writes all four settings or it would inherit
    // the last one's.
    star.SetFillMethod(c.method);
    star.SetFillOrigin(c.origin);
    star.SetFillClockwise(c.clockwise);
    star.SetFillAmount(c.amount);
    ui.BuildDrawList();
    // The whole is 60000 square pixels: a radial quarter must cover 15000 and the horizontal 0.3
    // must cover 18000.
    EXPECT_NEAR(TriangleArea(ui.drawList()), 300.0 * 200.0 * c.coverage, 1.0) << c.what;
  }
}

TEST_F(UiFixture, RadialQuarterFromTheTopClockwiseIsTheTopRightQuadrant) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Image& star = MakeImage(canvas.gameObject(), "star", {0.5f, 0.5f}, {0, 0}, {200, 200});
  star.SetType(ImageType::Filled);
  // Method, origin and direction are not set, so this also pins the defaults a filled Image starts
  // with.
  star.SetFillAmount(0.25f);
  ui.BuildDrawList();
  for (const engine::Vertex2D& v : ui.drawList().vertices()) {
    EXPECT_GE(v.position.x, 540.0f - 1e-3f);
    EXPECT_GE(v.position.y, 960.0f - 1e-3f);
  }
}

TEST_F(UiFixture, DrawOrderGroupAlphaAndHiddenElements) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Image& under = MakeImage(canvas.gameObject(), "under", {0.5f, 0.5f}, {0, 0}, {100, 100});
  under.SetColor({1, 0, 0, 1});
  engine::GameObject& group = MakeRect(canvas.gameObject(), "group", {0.5f, 0.5f}, {0, 0}, {100, 100});
  group.AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
  Image& over = MakeImage(group, "over", {0.5f, 0.5f}, {0, 0}, {100, 100});
  over.SetColor({0, 0, 1, 0.8f});
  Image& gone = MakeImage(canvas.gameObject(), "gone", {0.5f, 0.5f}, {0, 0}, {100, 100});
  gone.transform().SetLocalScale(glm::vec3(0.0f));
  Frame();
  const auto& v = ui.drawList().vertices();
  ASSERT_EQ(v.size(), 8u);  // two quads; the scaled-to-zero one is skipped
  EXPECT_EQ(v[0].color, glm::vec4(1, 0, 0, 1));
  // A quad has four vertices, so v[4] is the first of "over": its own alpha 0.8 times the group's
  // 0.5 gives 0.4.
  EXPECT_NEAR(v[4].color.a, 0.4f, 1e-6f);
  EXPECT_EQ(v[4].color.b, 1.0f);
}

TEST_F(UiFixture, PressedButtonIsTinted) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::ui::Button& b = MakeButton(canvas.gameObject(), "b", {0, 0}, {200, 200});
  Press({540, 960});
  EXPECT_LT(ui.drawList().vertices()[0].color.r, 1.0f);
  Release({540, 960});
  EXPECT_EQ(ui.drawList().vertices()[0].color, glm::vec4(1.0f));
  b.SetInteractable(false);
  Frame();
  EXPECT_LT(ui.drawList().vertices()[0].color.a, 1.0f);
}

TEST_F(UiFixture, TextWrapsAtTheRectangleAndAlignsLines) {
  engine::ui::Canvas& canvas = MakeCanvas();
  auto* text = MakeRect(canvas.gameObject(), "t", {0.5f, 0.5f}, {0, 0}, {400, 300}).AddComponent<engine::ui::Text>();
  if (!text->font().loaded()) GTEST_SKIP() << "no font on this machine";
  text->SetFontSize(40);
  text->SetText("Buy Moves for one hundred gold");
  EXPECT_EQ(text->Lines(400).size(), 1u);  // no wrapping asked
  text->SetWrap(true);
  const auto& lines = text->Lines(400);
  ASSERT_GT(lines.size(), 1u);
  // Each pair is a start and an end offset into text(), end excluded, so the pairs are used before
  // SetText replaces that text.
  for (const auto& [a, b] : lines) {
    const std::string_view line = std::string_view(text->text()).substr(a, b - a);
    EXPECT_LE(text->font().MeasureLine(line, 40), 400.0f) << line;
    EXPECT_NE(line.front(), ' ');
  }
  text->SetText("a\nb");
  EXPECT_EQ(text->Lines(400).size(), 2u);
  // Drawn centred: glyph quads sit around the rectangle's centre.
  text->SetText("Level 12");
  ui.BuildDrawList();
  // Reversed extremes, so the first vertex replaces both. With no vertices the middle would come
  // out as 0 and fail below.
  float minX = 1e9f, maxX = -1e9f;
  for (const engine::Vertex2D& v : ui.drawList().vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_NEAR((minX + maxX) / 2, 540.0f, 6.0f);
}
