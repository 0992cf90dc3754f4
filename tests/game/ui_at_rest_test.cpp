// The game's screens at rest: once the board and the screens have settled, a
// frame lays out nothing, and a new screen shape lays the shown screens out
// again, so that their buttons are tapped where they now are. Through a
// played level, the draw list the UI keeps between changes is, frame after
// frame, the one a fresh build makes.
#include <gtest/gtest.h>

#include "Managers/EventManager.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "../engine/ui/draw_list_check.h"
#include "game_fixture.h"

namespace {

class UiAtRest : public test::GameFixture {
 protected:
  void Settle() {
    WritePlayedSave(3);
    Start();
    Run(1.25);
    Brenvo::Managers::EventManager::Raise(Brenvo::Managers::GameState::InGame);
    Run(3.0);
  }
  std::uint64_t LaidOut() { return host_->ui().layoutCount(); }
  // Frames, each followed by the check.
  void Checked(int frames) {
    for (int i = 0; i < frames && !HasFailure(); ++i) {
      const std::uint64_t builds = host_->ui().drawListBuilds();
      Frame();
      keptAndCompared_ += host_->ui().drawListBuilds() == builds && host_->ui().drawListCurrent();
      test::ExpectDrawListCurrent(host_->ui());
    }
  }
  int keptAndCompared_ = 0;  // frames that kept the list they had, checked
  void Tap(const char* name) {
    glm::vec2 p;
    ASSERT_TRUE(host_->ui().FindTapPoint(name, p)) << name;
    host_->input().PointerDown(p);
    Checked(1);
    host_->input().PointerUp(p);
    Checked(20);
  }
};

TEST_F(UiAtRest, TheKeptDrawListIsAFreshOneThroughAPlayedLevel) {
  WritePlayedSave(3);
  Start();
  host_->ui().SetDrawingEnabled(true);
  Checked(75);
  // The settings panel opens, a switch flips and flips back, and it closes.
  Tap("settingsButton");
  Tap("musicButton");
  Tap("musicButton");
  Tap("settingsButton");
  Tap("startButtonEventTrigger");
  for (int shot = 0; shot < 8 && !HasFailure(); ++shot) {
    const float x = 540.0f + static_cast<float>(shot % 5 - 2) * 60.0f;
    host_->input().PointerDown({540, 700});
    Checked(1);
    host_->input().PointerMove({x, 700});
    Checked(1);
    host_->input().PointerUp({x, 700});
    Checked(40);
  }
  // Frames that kept their list were checked too, not only fresh builds.
  EXPECT_GT(keptAndCompared_, 0);
}

TEST_F(UiAtRest, ARestingGameFrameLaysOutNothing) {
  Settle();
  const std::uint64_t before = LaidOut();
  Run(1.0);
  EXPECT_EQ(LaidOut(), before);
}

TEST_F(UiAtRest, AScreenChangeMovesTheMenusTopCornerButton) {
  WritePlayedSave(3);
  Start();
  Run(1.25);
  engine::ui::UiSystem& ui = host_->ui();
  glm::vec2 was, now;
  ASSERT_TRUE(ui.FindTapPoint("settingsButton", was));
  Run(0.5);
  const std::uint64_t before = LaidOut();
  engine::Screen::Of(host_->runtime()).SetSize(1080, 2340);
  Frame();
  EXPECT_GT(LaidOut(), before);
  // Anchored at the top right: same x, as far below the new top edge.
  ASSERT_TRUE(ui.FindTapPoint("settingsButton", now));
  EXPECT_NEAR(now.x, was.x, 0.5f);
  EXPECT_NEAR(now.y - was.y, 2340.0f - 1920.0f, 0.5f);
  engine::Screen::Of(host_->runtime()).SetSize(1080, 1920);
  Frame();
  ASSERT_TRUE(ui.FindTapPoint("settingsButton", now));
  EXPECT_NEAR(now.y, was.y, 0.5f);
}

}  // namespace
