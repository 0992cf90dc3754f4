// The game's screens at rest: once the board and the screens have settled, a
// frame lays out nothing, and a new screen shape lays the shown screens out
// again, so that their buttons are tapped where they now are.
#include <gtest/gtest.h>

#include "Managers/EventManager.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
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
};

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
