// Layout follows change marks: each edit lays out again exactly the elements
// whose place it can move, the result is where a full layout would put it,
// and a frame in which nothing changed lays out nothing. The draw list is
// built again exactly when an edit changes what the screen shows, and the one
// kept is always the one a fresh build makes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "draw_list_check.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Screen;
using engine::ui::RectTransform;
using test::ExpectDrawListCurrent;
using test::UiFixture;

namespace {

// The element's pivot on the screen, read from its Transform (which only
// the layout moves), not from RectTransform queries (which lay out the
// chain they walk).
glm::vec2 Pivot(const GameObject& object) { return glm::vec2(object.transform().position()); }

class RelayoutTest : public UiFixture {
 public:
  // canvas
  //   panel     600 x 400 in the middle: (240, 760) - (840, 1160)
  //     corner  50 x 50, pivot and anchors at the panel's top right, (-10, -10) in
  //     label   a text in the middle
  //     hidden  inactive, 20 x 20 at the panel's bottom left, (5, 5) in
  //       dot   at the top right of hidden
  //   other     100 x 100 at the screen's bottom left
  //     otherChild
  void Build() {
    canvas = &MakeCanvas().gameObject();
    panel = &MakeRect(*canvas, "panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    corner = &MakeRect(*panel, "corner", {1, 1}, {-10, -10}, {50, 50});
    panel->AddComponent<engine::ui::Image>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    corner->AddComponent<engine::ui::Image>();
    label = MakeRect(*panel, "label", {0.5f, 0.5f}, {0, 0}, {300, 80}).AddComponent<engine::ui::Text>();
    label->SetText("12");
    hidden = &MakeRect(*panel, "hidden", {0, 0}, {5, 5}, {20, 20});
    dot = &MakeRect(*hidden, "dot", {1, 1}, {0, 0}, {4, 4});
    hidden->SetActive(false);
    other = &MakeRect(*canvas, "other", {0, 0}, {0, 0}, {100, 100});
    MakeRect(*other, "otherChild", {0.5f, 0.5f}, {0, 0}, {10, 10}).AddComponent<engine::ui::Image>();
    Frame();
    Frame();
  }

  engine::Runtime& rt() { return runtime; }

  GameObject *canvas = nullptr, *panel = nullptr, *corner = nullptr, *hidden = nullptr, *dot = nullptr,
             *other = nullptr;
  engine::ui::Text* label = nullptr;
};

struct EditCase {
  const char* name;
  std::function<void(RelayoutTest&)> before;  // untimed, followed by a frame
  std::function<void(RelayoutTest&)> edit;
  int laidOut;      // elements the next frame lays out
  bool shows;       // the edit is a change the screen shows
  GameObject* RelayoutTest::*element;
  glm::vec2 pivot;  // where that element's pivot is after the frames
  int frames = 1;   // after the edit (a destruction is applied at the end of its frame)
};

TEST_F(RelayoutTest, EachEditLaysOutWhatItMoves) {
  const auto nothing = [](RelayoutTest&) {};
  const EditCase cases[] = {
      {"unchanged frame", nothing, nothing, 0, false, &RelayoutTest::corner, {830, 1150}},
      {"parent resized", nothing,
       [](RelayoutTest& t) { RectTransform::Of(*t.panel).SetSizeDelta({800, 400}); }, 3, true,
       &RelayoutTest::corner, {930, 1150}},
      {"activated after its parent was resized",
       [](RelayoutTest& t) { RectTransform::Of(*t.panel).SetSizeDelta({800, 400}); },
       [](RelayoutTest& t) { t.hidden->SetActive(true); }, 2, true, &RelayoutTest::dot, {165, 785}},
      {"deactivated", nothing, [](RelayoutTest& t) { t.corner->SetActive(false); }, 0, true,
       &RelayoutTest::corner, {830, 1150}},
      {"reparented", nothing, [](RelayoutTest& t) { t.corner->transform().SetParent(&t.other->transform(), false); },
       1, true, &RelayoutTest::corner, {90, 90}},
      {"moved among its siblings", nothing, [](RelayoutTest& t) { t.corner->transform().SetAsLastSibling(); }, 0,
       true, &RelayoutTest::corner, {830, 1150}},
      {"text changed", nothing, [](RelayoutTest& t) { t.label->SetText("13"); }, 0, true, &RelayoutTest::corner,
       {830, 1150}},
      {"same text again", nothing, [](RelayoutTest& t) { t.label->SetText("12"); }, 0, false,
       &RelayoutTest::corner, {830, 1150}},
      {"anchors moved", nothing,
       [](RelayoutTest& t) { RectTransform::Of(*t.corner).SetAnchors({0, 0}, {0, 0}); }, 1, true,
       &RelayoutTest::corner, {230, 750}},
      {"screen resized", nothing, [](RelayoutTest& t) { Screen::Of(t.rt()).SetSize(1080, 2400); }, 5, true,
       &RelayoutTest::corner, {830, 1390}},
      {"tween step", nothing,
       [](RelayoutTest& t) { engine::Tween::Move(t.corner->transform(), glm::vec3(830, 1450, 0), 10 * kFrame).SetEase(engine::Ease::Linear); },
       0, true, &RelayoutTest::corner, {830, 1180}},
      {"colour changed", nothing,
       [](RelayoutTest& t) { t.corner->GetComponent<engine::ui::Image>()->SetColor({1, 0, 0, 1}); }, 0, true,
       &RelayoutTest::corner, {830, 1150}},
      {"group faded", nothing, [](RelayoutTest& t) { t.panel->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f); },
       0, true, &RelayoutTest::corner, {830, 1150}},
      {"graphic disabled", nothing,
       [](RelayoutTest& t) { t.corner->GetComponent<engine::ui::Image>()->SetEnabled(false); }, 0, true,
       &RelayoutTest::corner, {830, 1150}},
      {"element destroyed", nothing, [](RelayoutTest& t) { t.rt().Destroy(t.corner); }, 0, true,
       &RelayoutTest::panel, {540, 960}, 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    c.before(*this);
    Frame();
    const std::uint64_t laidOut = ui.layoutCount(), changes = runtime.changeCount(), builds = ui.drawListBuilds();
    c.edit(*this);
    for (int i = 0; i < c.frames; ++i) Frame();
    EXPECT_EQ(ui.layoutCount() - laidOut, static_cast<std::uint64_t>(c.laidOut));
    EXPECT_EQ(runtime.changeCount() != changes, c.shows);
    EXPECT_EQ(ui.drawListBuilds() - builds, c.shows ? 1u : 0u);
    ExpectDrawListCurrent(ui);
    const glm::vec2 at = Pivot(*(this->*c.element));
    EXPECT_NEAR(at.x, c.pivot.x, 0.05f);
    EXPECT_NEAR(at.y, c.pivot.y, 0.05f);
    // Whatever the edit, the next frame has nothing left to do.
    if (std::string_view(c.name) != "tween step") {
      Frame();
      const std::uint64_t settled = ui.layoutCount(), drawn = ui.drawListBuilds();
      Frame();
      EXPECT_EQ(ui.layoutCount(), settled);
      EXPECT_EQ(ui.drawListBuilds(), drawn);
    }
    runtime.Destroy(canvas);
    Frame();
    Screen::Of(runtime).SetSize(1080, 1920);
  }
}

// Hit tests lay out what changed first: a press right after an edit, before
// any frame, lands on the element where it now is.
TEST_F(RelayoutTest, HitTestsSeeEditsMadeThisFrame) {
  Build();
  engine::ui::Button& button = MakeButton(*panel, "button", {0, 0}, {100, 100});
  Frame();
  EXPECT_EQ(ui.Raycast({540, 960}), &button.gameObject());
  RectTransform::Of(button.gameObject()).SetAnchoredPosition({200, 0});
  EXPECT_EQ(ui.Raycast({540, 960}), panel);
  EXPECT_EQ(ui.Raycast({740, 960}), &button.gameObject());
  // Its parent grows: the button, anchored at the parent's centre, stays; a
  // second one, anchored and pivoted at the right edge, moves with it.
  GameObject& edge = MakeRect(*panel, "edge", {1, 0.5f}, {0, 0}, {40, 40});
  edge.AddComponent<engine::ui::Image>();
  Frame();
  EXPECT_EQ(ui.Raycast({820, 960}), &edge);
  RectTransform::Of(*panel).SetSizeDelta({1000, 400});
  glm::vec2 tap;
  ASSERT_TRUE(ui.FindTapPoint("edge", tap));
  EXPECT_NEAR(tap.x, 1020.0f, 0.05f);
  EXPECT_EQ(ui.Raycast({1020, 960}), &edge);
  EXPECT_EQ(ui.Raycast({820, 960}), panel);
  EXPECT_EQ(ui.Raycast({740, 960}), &button.gameObject());
}

// A canvas switched off and on again is laid out as a whole: changes made
// while it was off (here the screen's size) are applied.
TEST_F(RelayoutTest, ACanvasTurnedBackOnCatchesUp) {
  Build();
  canvas->SetActive(false);
  Frame();
  Screen::Of(runtime).SetSize(1080, 2400);
  Frame();
  const std::uint64_t before = ui.layoutCount();
  canvas->SetActive(true);
  Frame();
  EXPECT_EQ(ui.layoutCount() - before, 5u);
  EXPECT_NEAR(Pivot(*corner).y, 1390.0f, 0.05f);
}

}  // namespace
