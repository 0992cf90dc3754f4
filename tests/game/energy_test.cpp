// The hub's energy on a headless host started in the hub with a fixed wall
// clock: the refill measured from the stored stamp, the count-down, spending,
// and what going to the background and coming back does.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "Economy/EnergyManager.h"
#include "Economy/Island.h"
#include "Gameplay/CameraControlMovement.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/core/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

namespace {

constexpr const char* kStart = "2026-12-29T10:00:00";

class EnergyTest : public test::GameFixture {
 protected:
  // `prefs` is the preference file's content before the start, if any.
  EnergyManager& StartHub(const std::optional<std::string>& prefs = std::nullopt, bool withIsland = true) {
    if (prefs) std::ofstream(dir_ / "prefs.json", std::ios::binary) << *prefs;
    brenvo_app::HostOptions o;
    o.islandScene = withIsland;
    o.dataDir = dir_.string();
    o.scene = 0;
    o.clockStart = *engine::WallClock::ParseIso8601(kStart);
    host_ = std::make_unique<brenvo_app::GameHost>(o);
    Frame();  // Start
    return Energy();
  }
  EnergyManager& Energy() {
    auto* e = host_->runtime().FindObjectOfType<EnergyManager>();
    EXPECT_NE(e, nullptr);
    return *e;
  }
  static std::string Stamp(int secondsFromStart) {
    return engine::WallClock::FormatIso8601(*engine::WallClock::ParseIso8601(kStart) + secondsFromStart) + "Z";
  }
  static std::string Prefs(int energy, const std::string& stamp) {
    return R"({"CurrentEnergy": )" + std::to_string(energy) + R"(, "LastEnergyTime": ")" + stamp + R"("})";
  }
  std::string StoredStamp() { return host_->runtime().prefs().GetString(EnergyManager::LastEnergyTimeKey, ""); }
  // Focus lost, the wall clock moves on, focus back: what the host does.
  void Background(double seconds) {
    host_->runtime().focusChanged().Raise(false);
    host_->clock().Jump(seconds);
    host_->runtime().focusChanged().Raise(true);
  }
};

TEST_F(EnergyTest, StartRefillsFromTheStampAndShowsIt) {
  struct Case {
    const char* name;
    std::optional<std::string> prefs;
    int energy;
    const char* timer;
  };
  const Case cases[] = {
      {"first start", std::nullopt, 10, "Full!"},
      {"3 stamped 2000 s ago", Prefs(3, Stamp(-2000)), 5, "Energy: 11:40"},
      {"9 stamped 10000 s ago", Prefs(9, Stamp(-10000)), 10, "Full!"},
      {"0 stamped 899 s ago", Prefs(0, Stamp(-899)), 0, "Energy: 00:01"},
      {"0 stamped 900 s ago", Prefs(0, Stamp(-900)), 1, "Energy: 15:00"},
      // The clock was set back: nothing added, the step ends 900 s after the stamp.
      {"4 stamped an hour ahead", Prefs(4, Stamp(3600)), 4, "Energy: 75:00"},
      {"12 stored", Prefs(12, Stamp(0)), 10, "Full!"},
      {"-3 stored, long ago", Prefs(-3, Stamp(-1800)), 2, "Energy: 15:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_ / "prefs.json");
    EnergyManager& e = StartHub(c.prefs);
    EXPECT_EQ(e.currentEnergy, c.energy);
    ASSERT_NE(e.energyText, nullptr);
    EXPECT_EQ(e.energyText->text(), "Energy: " + std::to_string(c.energy) + "/10");
    EXPECT_EQ(e.timerText->text(), c.timer);
    EXPECT_EQ(host_->runtime().prefs().GetInt(EnergyManager::EnergyKey, -1), c.energy);
    host_.reset();
  }
}

TEST_F(EnergyTest, AFirstStartWritesAStampItReadsBack) {
  StartHub();
  EXPECT_EQ(StoredStamp(), Stamp(0));
  host_.reset();
  // On disk, and read back the same way by the next start.
  std::ifstream in(dir_ / "prefs.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(Stamp(0)), std::string::npos) << text;
  EXPECT_EQ(StartHub().currentEnergy, 10);
}

TEST_F(EnergyTest, AnUnreadableStampCountsAFullStepAndIsSaidOnce) {
  engine::Log::StartCapture();
  EnergyManager& e = StartHub(Prefs(4, "29.12.2026 09:00:00"));
  Background(0);
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("cannot be read"), 1);
  EXPECT_EQ(e.currentEnergy, 4);
  EXPECT_EQ(e.timerText->text(), "Energy: 15:00");
  EXPECT_EQ(StoredStamp(), Stamp(0));  // replaced by one that reads back
}

TEST_F(EnergyTest, PlaySpendsFiveAndLoadsTheLevelUntilTooLittleIsLeft) {
  EnergyManager& e = StartHub();
  EXPECT_EQ(e.playBtnText->text(), "Level: 1");  // no save yet: the first level
  e.playBtn->Click();
  EXPECT_EQ(e.currentEnergy, 5);
  EXPECT_EQ(e.timerText->text(), "Energy: 15:00");
  EXPECT_EQ(host_->runtime().prefs().GetInt(EnergyManager::EnergyKey, -1), 5);
  Frame();
  EXPECT_EQ(host_->runtime().activeScene(), 1);
  Run(1.5);
  auto* gm = Brenvo::Managers::GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  // The first start from the hub goes straight into the level: the hub's
  // play was the tap, the menu's start area does not ask for a second one.
  EXPECT_EQ(gm->CurrentState(), Brenvo::Managers::GameState::InGame);
  gm->gameObject().GetComponent<Brenvo::Managers::GameFlow>()->ReturnToHub();
  Frame();
  ASSERT_EQ(host_->runtime().activeScene(), 0);
  Frame();
  EnergyManager& hub = Energy();
  EXPECT_EQ(hub.currentEnergy, 5);
  // The saved level, numbered as the game's top panel shows it.
  EXPECT_EQ(hub.playBtnText->text(), "Level: 1");
  EXPECT_EQ(gm->GameData.playerData->currentLevel, 1);
  hub.playBtn->Click();
  EXPECT_EQ(hub.currentEnergy, 0);
  Frame();
  EXPECT_EQ(host_->runtime().activeScene(), 1);
  EXPECT_EQ(Brenvo::Managers::GameManager::Instance, gm);  // the same game goes on
  gm->gameObject().GetComponent<Brenvo::Managers::GameFlow>()->ReturnToHub();
  Frame();
  Frame();
  EnergyManager& last = Energy();
  last.playBtn->Click();
  Frame();
  EXPECT_EQ(last.currentEnergy, 0);
  EXPECT_EQ(host_->runtime().activeScene(), 0);
}

TEST_F(EnergyTest, TheCountDownRunsOncePerSecondAndRefillsAtZero) {
  EnergyManager& e = StartHub(Prefs(8, Stamp(-895)));
  EXPECT_EQ(e.timerText->text(), "Energy: 00:05");
  Run(3.0);
  EXPECT_EQ(e.timerText->text(), "Energy: 00:02");
  Run(2.5);
  EXPECT_EQ(e.currentEnergy, 9);
  EXPECT_EQ(e.timerText->text(), "Energy: 15:00");
  EXPECT_EQ(host_->runtime().prefs().GetInt(EnergyManager::EnergyKey, -1), 9);
}

// Frames stop in the background; coming back the energy is read again from
// the wall clock, and the part of a step already waited for is kept.
TEST_F(EnergyTest, ComingBackFromTheBackgroundCountsTheTimeAway) {
  EnergyManager& e = StartHub(Prefs(5, Stamp(-100)));
  EXPECT_EQ(e.timerText->text(), "Energy: 13:20");
  Background(900);
  EXPECT_EQ(e.currentEnergy, 6);
  EXPECT_EQ(e.timerText->text(), "Energy: 13:20");
  for (int i = 0; i < 3; ++i) Background(0);  // loads do not lose the step's progress
  EXPECT_EQ(e.timerText->text(), "Energy: 13:20");
  Background(800);
  EXPECT_EQ(e.currentEnergy, 7);
  EXPECT_EQ(e.timerText->text(), "Energy: 15:00");
  Background(100000);
  EXPECT_EQ(e.currentEnergy, 10);
  EXPECT_EQ(e.timerText->text(), "Full!");
}

// The farm island opens the island scene on a tap over it, once the hub lets
// it be clicked; a drag across it pans the view instead.
TEST_F(EnergyTest, TheFarmIslandOpensOnATapOnceItMayBeClicked) {
  EnergyManager& e = StartHub(std::nullopt, /*withIsland=*/false);
  auto* island = host_->runtime().FindObjectOfType<Island>();
  ASSERT_NE(island, nullptr);
  EXPECT_FALSE(island->canClick);  // no island scene yet
  int built = 0;
  host_->runtime().RegisterScene(2, "island", [&built](engine::Runtime&) { ++built; });
  const engine::Camera* camera = engine::Camera::main(host_->runtime());
  ASSERT_NE(camera, nullptr);
  const glm::vec3 top = island->transform().position() + glm::vec3(0, island->surfaceHeight, 0);
  // Where the island's centre is on screen now (a drag pans the view).
  auto at = [&] { return glm::vec2(camera->WorldToScreenPoint(top)); };
  auto tap = [&](glm::vec2 from, glm::vec2 to) {
    host_->input().PointerDown(from);
    Frame();
    host_->input().PointerMove(to);
    host_->input().PointerUp(to);
    Frame();
    Frame();
  };
  struct Case {
    const char* name;
    bool open;
    glm::vec2 from, to;  // relative to the island's centre on screen
    int scene;
  };
  const Case cases[] = {
      {"closed", false, {0, 0}, {0, 0}, 0},
      {"a drag across it", true, {200, 0}, {0, 0}, 0},
      {"on the water beside it", true, {0, -400}, {0, -400}, 0},
      {"a tap on it", true, {0, 0}, {5, 5}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e.SetIslands(c.open);
    EXPECT_EQ(island->canClick, c.open);
    const glm::vec2 centre = at();
    tap(centre + c.from, centre + c.to);
    EXPECT_EQ(host_->runtime().activeScene(), c.scene);
  }
  EXPECT_EQ(built, 1);
}

// A drag that starts on the screen's elements is theirs; one on the sea pans.
TEST_F(EnergyTest, OnlyADragOnTheWorldPansTheHub) {
  StartHub();
  auto* rig = host_->runtime().FindObjectOfType<CameraControlMovement>();
  ASSERT_NE(rig, nullptr);
  glm::vec2 slider;
  ASSERT_TRUE(host_->ui().FindTapPoint("zoomSlider", slider));
  auto drag = [&](glm::vec2 from) {
    const glm::vec3 before = rig->transform().position();
    host_->input().PointerDown(from);
    Frame();
    host_->input().PointerMove(from + glm::vec2(-80, 0));
    Frame();
    host_->input().PointerUp(from + glm::vec2(-80, 0));
    Frame();
    return rig->transform().position().x - before.x;
  };
  EXPECT_EQ(drag(slider), 0.0f);
  EXPECT_NEAR(drag({540, 1100}), 80 * rig->moveSpeed, 1e-4f);
}

}  // namespace
