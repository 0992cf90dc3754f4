/*
 * Checks which element a screen point reaches and what pointer input then does to it. The tests
 * place elements around the screen's centre, ask Raycast, IsPointOverUI or FindTapPoint about a
 * point, or send Press, Move, Release and Tap through the fixture, and count the callbacks that
 * run. Expected points follow from the layout: a button offset by (100, -200) from the centre sits
 * at (640, 760). Callbacks capture locals of their test by reference, so they must not run after
 * it ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using test::UiFixture;

namespace {
// The middle of the 1080 x 1920 screen these tests expect; elements anchored at {0.5, 0.5} take
// their offsets from here.
const glm::vec2 kCentre(540, 960);
}

TEST_F(UiFixture, HitTestsFollowDrawOrderAndRaycastTargets) {
  // The canvases are made in an order that differs from their sort orders (0, 5, 2), so creation
  // order alone would give wrong answers below.
  engine::ui::Canvas& back = MakeCanvas("back", 0);
  engine::ui::Canvas& front = MakeCanvas("front", 5);
  engine::ui::Canvas& middle = MakeCanvas("middle", 2);
  Image& backdrop = MakeImage(back.gameObject(), "backdrop", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  Image& a = MakeImage(middle.gameObject(), "a", {0.5f, 0.5f}, {0, 0}, {400, 400});
  Image& b = MakeImage(middle.gameObject(), "b", {0.5f, 0.5f}, {100, 0}, {400, 400});  // later sibling: on top
  Image& child = MakeImage(a.gameObject(), "child", {0.5f, 0.5f}, {-150, 0}, {50, 50});
  Image& glass = MakeImage(front.gameObject(), "glass", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  glass.SetRaycastTarget(false);  // drawn on top of everything, but lets hits through

  struct Case {
    const char* what;
    glm::vec2 point;
    engine::GameObject* expected;
  };
  // Along the centre line a covers x 340 to 740, b 440 to 840 and child 365 to 415. The point at
  // 420 is therefore past the child and short of b, which leaves a; y = 1460 is above both, whose
  // top is at 1160.
  const Case before[] = {
      {"overlap goes to the later sibling", kCentre, &b.gameObject()},
      {"only a", kCentre + glm::vec2(-120, 0), &a.gameObject()},
      {"child above its parent", kCentre + glm::vec2(-150, 0), &child.gameObject()},
      {"outside both: the lower canvas", kCentre + glm::vec2(0, 500), &backdrop.gameObject()},
      {"off screen", {-10, -10}, nullptr},
  };
  for (const Case& c : before) EXPECT_EQ(ui.Raycast(c.point), c.expected) << c.what;

  // Three separate ways to take b out of hit tests, each uncovering a beneath it. The first two
  // are undone before the next is tried, so each result has a single cause.
  b.SetRaycastTarget(false);
  EXPECT_EQ(ui.Raycast(kCentre), &a.gameObject()) << "b no longer a target";
  b.SetRaycastTarget(true);
  b.gameObject().SetActive(false);
  EXPECT_EQ(ui.Raycast(kCentre), &a.gameObject()) << "inactive b";
  b.gameObject().SetActive(true);
  b.gameObject().AddComponent<engine::ui::CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(ui.Raycast(kCentre), &a.gameObject()) << "group lets hits through";
  // Moves the whole canvas from 2 to below the backdrop's 0, so even a, still a target, loses to
  // the backdrop.
  middle.SetSortOrder(-1);
  EXPECT_EQ(ui.Raycast(kCentre), &backdrop.gameObject()) << "middle canvas now below the backdrop";
}

TEST_F(UiFixture, ClickOnAPanelScaledToZeroHitsNothing) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::GameObject& panel = MakeRect(canvas.gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
  Button& button = MakeButton(panel, "okButton", {0, 0}, {200, 100});
  int clicks = 0;
  button.onClick().Add([&] { ++clicks; });
  // The button's own scale stays 1; it vanishes because its parent's scale applies to it too.
  panel.transform().SetLocalScale(glm::vec3(0.0f));
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.Raycast(kCentre), nullptr);
  EXPECT_FALSE(ui.IsPointOverUI(kCentre));
  panel.transform().SetLocalScale(glm::vec3(1.0f));
  // The same listener still works once the scale is back, so hiding by scale loses no state.
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Button& ok = MakeButton(canvas.gameObject(), "ok", {0, 0}, {200, 100});
  Button& other = MakeButton(canvas.gameObject(), "other", {0, 300}, {200, 100});
  int okClicks = 0, otherClicks = 0;
  ok.onClick().Add([&] { ++okClicks; });
  const std::uint64_t id = other.onClick().Add([&] { ++otherClicks; });

  Press(kCentre);
  EXPECT_TRUE(ok.isPressed());
  EXPECT_EQ(okClicks, 0);  // clicks land on release
  Release(kCentre);
  EXPECT_EQ(okClicks, 1);

  Press(kCentre);
  Move(kCentre + glm::vec2(0, 300));
  // The press belongs to ok and the release to other, so neither gets a click.
  Release(kCentre + glm::vec2(0, 300));  // released over another button
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(otherClicks, 0);

  ok.SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(okClicks, 1);
  ok.SetInteractable(true);
  // The group sits on the canvas object, above the button, and blocks it although the button's own
  // flag is true again.
  canvas.gameObject().AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(okClicks, 1);
  // Switched back on so that the last check depends on the removed listener alone; a group still
  // off would also give 0 clicks.
  canvas.gameObject().GetComponent<engine::ui::CanvasGroup>()->SetInteractable(true);

  // Add returns the id that Remove needs, so a caller that wants to unsubscribe has to keep it.
  other.onClick().Remove(id);
  Tap(kCentre + glm::vec2(0, 300));
  EXPECT_EQ(otherClicks, 0);
}

TEST_F(UiFixture, EventTriggerPointerDownFiresOnTouchEvenIfDraggedOff) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Image& area = MakeImage(canvas.gameObject(), "startArea", {0.5f, 0.5f}, {0, 0}, {800, 800});
  auto* trigger = area.gameObject().AddComponent<engine::ui::EventTrigger>();
  int downs = 0;
  // The handler runs during the press and gets its position in screen pixels. The area spans (140,
  // 560) to (940, 1360), so the later move to (10, 10) leaves it, and neither that nor the release
  // may count as another down.
  trigger->AddEntry(engine::ui::kPointerDown, [&](const engine::ui::PointerEvent& e) {
    ++downs;
    EXPECT_EQ(e.position, kCentre);
  });
  Press(kCentre);
  EXPECT_EQ(downs, 1);
  Move({10, 10});
  Release({10, 10});
  EXPECT_EQ(downs, 1);
}

TEST_F(UiFixture, FindTapPointFindsVisibleElementsOnly) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Button& play = MakeButton(canvas.gameObject(), "playBtn", {100, -200}, {300, 120});
  engine::GameObject& hiddenPanel = MakeRect(canvas.gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {500, 500});
  MakeButton(hiddenPanel, "retryButton", {0, 0}, {200, 100});
  hiddenPanel.transform().SetLocalScale(glm::vec3(0.0f));
  Button& off = MakeButton(canvas.gameObject(), "continueButton", {0, 0}, {200, 100});
  off.gameObject().SetActive(false);
  Image& label = MakeImage(canvas.gameObject(), "caption", {0.5f, 0.5f}, {0, 400}, {200, 100});
  label.SetRaycastTarget(false);

  glm::vec2 p(-1.0f);
  // Success means a tap at p would reach the element, not just that the name exists: the four
  // names below fail for four different reasons.
  ASSERT_TRUE(ui.FindTapPoint("playBtn", p));
  EXPECT_NEAR(p.x, 640.0f, 0.05f);
  EXPECT_NEAR(p.y, 760.0f, 0.05f);
  EXPECT_FALSE(ui.FindTapPoint("retryButton", p)) << "scaled to zero";
  EXPECT_FALSE(ui.FindTapPoint("continueButton", p)) << "inactive";
  EXPECT_FALSE(ui.FindTapPoint("caption", p)) << "takes no hits";
  EXPECT_FALSE(ui.FindTapPoint("nothing", p)) << "missing";

  // A tap there clicks it.
  int clicks = 0;
  play.onClick().Add([&] { ++clicks; });
  // Looked up again because p has since been passed to the lookups that failed.
  ASSERT_TRUE(ui.FindTapPoint("playBtn", p));
  Tap(p);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, SliderFollowsThePointerAndDrivesItsFill) {
  engine::ui::Canvas& canvas = MakeCanvas();
  Image& track = MakeImage(canvas.gameObject(), "zoom", {0.5f, 0.5f}, {0, 0}, {800, 40});
  auto* slider = track.gameObject().AddComponent<engine::ui::Slider>();
  Image& fill = MakeImage(track.gameObject(), "fill", {0, 0}, {0, 0}, {0, 0});
  RectTransform& fillRect = fill.rectTransform();
  fillRect.Stretch();
  slider->SetFillRect(&fillRect);
  // Outside the slider's 0 to 1 range, so a callback that did not run cannot pass for a value.
  float reported = -1;
  slider->onValueChanged().Add([&](float v) { reported = v; });

  Press({140 + 200, 960});  // a quarter along the track (it spans 140..940)
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(reported, 0.25f, 1e-4f);
  Move({140 + 600, 960});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  Release({140 + 600, 960});
  const engine::ui::Rect r = fillRect.ScreenRect();
  // The fill's width follows the value: 0.75 of the track's 800 pixels is 600.
  EXPECT_NEAR(r.max.x - r.min.x, 600.0f, 0.05f);
}

TEST_F(UiFixture, WorldSpaceCanvasFacesItsCameraAndTakesHits) {
  engine::GameObject* camObj = runtime.CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<engine::Camera>();  // at the origin, looking along +Z
  engine::ui::Canvas& canvas = MakeCanvas("world");
  canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  canvas.SetFaceCamera(true);
  canvas.gameObject().transform().SetPosition({0, 0, 10});
  canvas.gameObject().transform().SetLocalScale(glm::vec3(0.01f));  // 100 canvas units per world unit
  canvas.gameObject().transform().SetEulerAngles({0, 90, 0});       // turned away: facing fixes it
  RectTransform::Of(canvas.gameObject()).SetSizeDelta({400, 400});
  Button& b = MakeButton(canvas.gameObject(), "worldButton", {0, 0}, {200, 200});
  // Facing the camera must have taken effect before the lookups. Still turned by 90 degrees, the
  // canvas would be edge-on to the camera and offer no area to tap.
  Frame();
  glm::vec2 p;
  ASSERT_TRUE(ui.FindTapPoint("worldButton", p));
  EXPECT_NEAR(p.x, 540.0f, 0.5f);
  EXPECT_NEAR(p.y, 960.0f, 0.5f);
  EXPECT_EQ(ui.Raycast(p), &b.gameObject());
  // World and screen points land on the canvas where expected.
  glm::vec2 local;
  // World distance divided by the scale gives canvas units from the centre: 0.5 / 0.01 = 50 and
  // 0.25 / 0.01 = 25. The positive x also shows that the turned canvas is not mirrored.
  ASSERT_TRUE(canvas.WorldToCanvasPoint({0.5f, 0.25f, 10}, local));
  EXPECT_NEAR(local.x, 50.0f, 0.1f);
  EXPECT_NEAR(local.y, 25.0f, 0.1f);
  EXPECT_EQ(ui.Raycast({5, 5}), nullptr);
}
