/*
 * Checks where anchored elements end up on the screen, and that tweens and panel animations work
 * along with the layout. Rectangles are made in reference units of a 1080 x 1920 screen, laid out
 * by ui.Layout() or Frame(), and then compared in screen pixels. MakeRect's first vector serves as
 * both anchor and pivot, so an offset runs from the parent's point to the same point of the
 * element.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "ui_fixture.h"

using engine::Screen;
using engine::ui::Rect;
using engine::ui::RectTransform;
using test::UiFixture;

namespace {

void ExpectRect(const Rect& got, glm::vec2 min, glm::vec2 max, const char* what) {
  EXPECT_NEAR(got.min.x, min.x, 0.05f) << what;
  EXPECT_NEAR(got.min.y, min.y, 0.05f) << what;
  EXPECT_NEAR(got.max.x, max.x, 0.05f) << what;
  EXPECT_NEAR(got.max.y, max.y, 0.05f) << what;
}

struct ShapeCase {
  const char* name;
  int width, height;
  float match;
  // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: at 1080 x
  // 2340 the ratios are 1 and 1.21875, so k is about 1.104.
  float k;  // expected screen pixels per reference pixel
};

}  // namespace

TEST_F(UiFixture, ReferenceLayoutScalesToOtherScreenShapes) {
  const ShapeCase cases[] = {
      {"reference", 1080, 1920, 0.0f, 1.0f},
      {"tall phone, match width", 1080, 2340, 0.0f, 1.0f},
      {"half size", 540, 960, 0.0f, 0.5f},
      {"landscape, match height", 1920, 1080, 1.0f, 1080.0f / 1920.0f},
      {"tall phone, halfway", 1080, 2340, 0.5f, std::sqrt(2340.0f / 1920.0f)},
  };
  for (const ShapeCase& c : cases) {
    Screen::Of(runtime).SetSize(c.width, c.height);
    engine::ui::Canvas& canvas = MakeCanvas(c.name);
    canvas.SetMatchWidthOrHeight(c.match);
    engine::GameObject& root = canvas.gameObject();
    // Top centre bar, 100 below the top edge; a corner badge; a full-screen backdrop.
    auto& bar = RectTransform::Of(MakeRect(root, "bar", {0.5f, 1.0f}, {0, -100}, {600, 120}));
    auto& badge = RectTransform::Of(MakeRect(root, "badge", {0, 0}, {40, 60}, {100, 100}));
    auto& backdrop = RectTransform::Of(MakeRect(root, "backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0}));
    backdrop.Stretch();
    // A child centred in the bar, scaled by its Transform.
    engine::GameObject& label = MakeRect(bar.gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {200, 50});
    label.transform().SetLocalScale(glm::vec3(2.0f));
    ui.Layout();

    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), k = c.k;
    EXPECT_NEAR(canvas.scaleFactor(), k, 1e-4f) << c.name;
    // At half size (540 x 960, k = 0.5) the bar spans x 120 to 420 and y 850 to 910.
    ExpectRect(bar.ScreenRect(), {w / 2 - 300 * k, h - 220 * k}, {w / 2 + 300 * k, h - 100 * k}, c.name);
    ExpectRect(badge.ScreenRect(), {40 * k, 60 * k}, {140 * k, 160 * k}, c.name);
    ExpectRect(backdrop.ScreenRect(), {0, 0}, {w, h}, c.name);
    const glm::vec2 barCenter = bar.ScreenCenter();
    // The label's scale of 2 turns 200 x 50 into 400 x 100 about its centre, hence half extents of
    // 200 and 50 before k.
    ExpectRect(RectTransform::Of(label).ScreenRect(), barCenter - glm::vec2(200, 50) * k,
               barCenter + glm::vec2(200, 50) * k, c.name);
    // World positions under a screen-space canvas are screen pixels.
    EXPECT_NEAR(label.transform().position().x, barCenter.x, 0.05f) << c.name;
    EXPECT_NEAR(label.transform().position().y, barCenter.y, 0.05f) << c.name;
    runtime.Destroy(&root);
    // Destruction is applied at the end of a frame, so this clears the canvas before the next
    // case; the references into it are dead from here on.
    Frame();
  }
}

TEST_F(UiFixture, AnchoredPositionSurvivesAScreenChange) {
  engine::ui::Canvas& canvas = MakeCanvas();
  auto& top = RectTransform::Of(MakeRect(canvas.gameObject(), "top", {0.5f, 1.0f}, {30, -100}, {200, 100}));
  ui.Layout();
  EXPECT_NEAR(top.ScreenRect().max.y, 1820.0f, 0.05f);
  // The width, and with it the scale of 1, stays the same, so the offset is still 100 pixels: 2400
  // - 100 = 2300.
  Screen::Of(runtime).SetSize(1080, 2400);
  Frame();
  EXPECT_NEAR(top.ScreenRect().max.y, 2300.0f, 0.05f);  // still 100 below the top
  EXPECT_NEAR(top.anchoredPosition().x, 30.0f, 1e-3f);
  EXPECT_NEAR(top.anchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(UiFixture, TweeningTheTransformMovesTheElement) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::GameObject& icon = MakeRect(canvas.gameObject(), "icon", {0.5f, 0.5f}, {0, 0}, {50, 50});
  engine::GameObject& goal = MakeRect(canvas.gameObject(), "goal", {1.0f, 1.0f}, {-100, -100}, {80, 80});
  // The goal's Transform gets its place from the layout, so this must come before its position is
  // read as the tween's target.
  ui.Layout();
  engine::Tween::Move(icon.transform(), goal.transform().position(), 1.0f);
  for (int i = 0; i < 60; ++i) Frame();
  const glm::vec2 at = RectTransform::Of(icon).ScreenCenter();
  // The target is the goal's pivot, its top right corner at (1080 - 100, 1920 - 100), not the
  // goal's centre. Later layouts must not pull the icon back to its anchored place.
  EXPECT_NEAR(at.x, 980.0f, 0.05f);
  EXPECT_NEAR(at.y, 1820.0f, 0.05f);
}

TEST_F(UiFixture, PanelsShowAndHideByScale) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::GameObject& panel = MakeRect(canvas.gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {500, 500});
  panel.SetActive(false);
  engine::ui::Panel::ShowByScale(panel);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(engine::ui::Panel::IsShown(panel));  // starts from zero
  for (int i = 0; i < 12; ++i) Frame();
  // Compared exactly, so the animation has to end on the target scale itself and not merely near
  // it.
  EXPECT_EQ(panel.transform().localScale(), glm::vec3(1.0f));
  engine::ui::Panel::HideByScale(panel, engine::ui::Panel::kHideSeconds, true);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_EQ(panel.transform().localScale(), glm::vec3(0.0f));
  EXPECT_FALSE(panel.activeSelf());
}
