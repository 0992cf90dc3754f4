// The screens around play in the running game: the terms notice of a first
// run, the menu's start area, the settings panel with its toggles, and the
// earn burst felt and heard through the game's own managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/PlayerSettings.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/TaskCube.h"
#include "Managers/AudioManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "Managers/VibrationsManager.h"
#include "UI/TermsAndConditionsController.h"
#include "Util/ColorContrast.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/url_opener.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;
using Brenvo::UI::TermsAndConditionsController;
using Brenvo::UI::UIs::SettingsUI;

namespace {

// Taps go in through the host's pointer input at a point the UI system finds by element name, so a
// test presses whatever really takes the touch there instead of calling a button's handler. Each
// test picks its prefs and save first and starts the game after that, because the stored values
// are read while the game comes up.
class Menus : public test::GameFixture {
 protected:
  // A first run: nobody accepted the terms in this data folder yet.
  void FirstRun() { std::filesystem::remove(dir_ / "prefs.json"); }

  // Starts the game and waits until the loading screen is gone.
  GameManager& StartInMenu() {
    // The loading screen is still up 0.9 s after the start and gone by 1.1 s, as the loading test
    // below checks, so 1.2 s leaves a little room.
    Start();
    Run(1.2);
    // The reference holds for this run only: a test that calls Restart() has to read
    // GameManager::Instance again.
    return *GameManager::Instance;
  }
  // A missing element fails the test but does not stop it, since an ASSERT cannot be used in a
  // function that returns a value. The caller then goes on with whatever point is left in p, so
  // the first failure reported is the one to look at.
  glm::vec2 PointOf(const char* name) {
    glm::vec2 p{0.0f};
    EXPECT_TRUE(host_->ui().FindTapPoint(name, p)) << name << " is not there to tap";
    return p;
  }
  // Press and release each get a frame of their own, so the game sees two separate events. The
  // point is looked up once, before the press, and the release lands there even if the press moved
  // or hid the element.
  void Tap(const char* name) {
    const glm::vec2 p = PointOf(name);
    host_->input().PointerDown(p);
    Frame();
    host_->input().PointerUp(p);
    Frame();
  }
  // May be null, so tests assert on it before they use the result. It has to be looked up anew
  // after a restart.
  TermsAndConditionsController* Terms() {
    return TermsAndConditionsController::Find(host_->runtime());
  }
  // Follows the live manager on every call, so it is right after a restart too, but it needs a
  // started game: nothing on the way is checked for null.
  SettingsUI& Panel() { return *GameManager::Instance->UIManager->menuUI->settingsUI; }
  // Whether a tap on `name` reaches an object that takes it (not whether the
  // element is drawn).
  bool Touchable(engine::ui::Image* image) { return image->raycastTarget() && image->gameObject().activeInHierarchy(); }
};

TEST_F(Menus, FirstRunHoldsPlayUntilTheTermsAreAcceptedAndNeverShowsThemAgain) {
  // Must come before the start: once the game has read its prefs, removing the file would no
  // longer make this a first run.
  FirstRun();
  GameManager& gm = StartInMenu();
  ASSERT_NE(Terms(), nullptr);
  EXPECT_TRUE(Terms()->Shown());
  // The notice lies over the start area: touching it starts nothing.
  Tap("startButtonEventTrigger");
  // Gives a start that was merely delayed the time to show up before the state is checked.
  Run(0.2);
  EXPECT_EQ(gm.CurrentState(), GameState::Menu);

  Tap("acceptButton");
  EXPECT_FALSE(Terms()->Shown()) << "accepting hides the notice at once";
  // The default of 0 makes a key that was never written fail just like a stored refusal.
  EXPECT_EQ(host_->runtime().prefs().GetInt("TermsAndPrivacyAccepted", 0), 1);

  // The second run reads the same data folder, so the only thing that can keep the notice away is
  // the answer stored by the tap above.
  Restart();
  Run(0.1);
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(Terms(), nullptr);
  EXPECT_FALSE(Terms()->Shown()) << "a later run never shows the notice";
}

TEST_F(Menus, TermsButtonsOpenOnlyTheAddressesTheBuildSets) {
  FirstRun();
  StartInMenu();
  auto* urls = host_->runtime().Service<engine::UrlOpener>();
  ASSERT_NE(urls, nullptr);
  TermsAndConditionsController& terms = *Terms();
  // This build sets none: the buttons open nothing.
  terms.termsUrl = TermsAndConditionsController::TermsUrl;
  terms.privacyUrl = TermsAndConditionsController::PrivacyUrl;
  Tap("termsButton");
  Tap("privacyButton");
  EXPECT_EQ(urls->opened(), std::vector<std::string>{});

  terms.termsUrl = "https://example.org/terms";
  terms.privacyUrl = "ftp://example.org/privacy";  // refused by the opener: web addresses only
  Tap("termsButton");
  Tap("privacyButton");
  // The whole list is compared, and it still covers the first two taps. One entry therefore proves
  // three things: the unset addresses opened nothing, the terms opened once, and the ftp address
  // was turned down.
  EXPECT_EQ(urls->opened(), std::vector<std::string>{"https://example.org/terms"});
  EXPECT_TRUE(terms.Shown()) << "reading the terms does not accept them";
}

TEST_F(Menus, StartAreaStartsPlayOnTheTouchItselfAndItsReleaseDoesNotShoot) {
  WritePlayedSave(2);
  GameManager& gm = StartInMenu();
  ASSERT_EQ(gm.CurrentState(), GameState::Menu);
  // The moves left serve as the shot counter here: a cube fired takes one off.
  const int moves = gm.currentTaskMoveCount;
  host_->input().PointerDown(PointOf("startButtonEventTrigger"));
  Frame();
  EXPECT_EQ(gm.CurrentState(), GameState::InGame) << "play starts on the touch, before any release";
  // The finger slides off the area, rests, and lifts elsewhere, over the
  // board, when the shooter is ready.
  host_->input().PointerMove({540, 700});
  // The wait matters: a release that came before the shooter was ready could not fire anyway, and
  // the check below would pass for the wrong reason.
  Run(1.0);
  host_->input().PointerUp({540, 700});
  Frame();
  Run(0.5);
  EXPECT_EQ(gm.CurrentState(), GameState::InGame);
  EXPECT_EQ(gm.currentTaskMoveCount, moves) << "the touch that started play fired a cube";
  // The next touch in play shoots as ever.
  host_->input().PointerDown({540, 700});
  Frame();
  host_->input().PointerUp({540, 700});
  Frame();
  // Also the control for the check above: the same press and release at the same point does fire,
  // so the unchanged count was not due to a spot or a moment where shooting is impossible.
  EXPECT_EQ(gm.currentTaskMoveCount, moves - 1);
}

// Two states are kept apart here: whether the panel object is active, and the open flag that each
// press of the settings button flips. A close button changes only the first. So the presses go:
// open (flag on), close button (hidden, flag still on), press (shown, flag off, rolled up), press
// (open again).
TEST_F(Menus, SettingsButtonSwitchesThePanelAndACloseButtonOnlyHidesIt) {
  WritePlayedSave();
  StartInMenu();
  SettingsUI& panel = Panel();
  EXPECT_FALSE(panel.gameObject().activeInHierarchy());

  Tap("settingsButton");
  Run(0.5);
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_FLOAT_EQ(panel.bgMask->fillAmount(), 1.0f);
  EXPECT_TRUE(Touchable(panel.musicToggleButtonImage));
  // While it is open, a touch beside it is no touch on the start area.
  host_->input().PointerDown({300, 300});
  Frame();
  host_->input().PointerUp({300, 300});
  Frame();
  EXPECT_EQ(GameManager::Instance->CurrentState(), GameState::Menu);
  EXPECT_TRUE(panel.IsOpen());

  Tap("closeButtons[0]");
  EXPECT_FALSE(panel.gameObject().activeInHierarchy());
  EXPECT_TRUE(panel.isEnabled) << "a close button leaves the open flag as it was";

  // The next press flips the flag back: shown, but rolled up at once.
  Tap("settingsButton");
  EXPECT_TRUE(panel.gameObject().activeInHierarchy());
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_FLOAT_EQ(panel.bgMask->fillAmount(), 0.0f);
  // The panel object itself is active at this point, so its being hidden cannot keep touches away.
  // The faces and the backdrop have to stop taking them on their own, or an unseen toggle would
  // swallow a tap meant for the menu.
  for (auto* face : {panel.vibrationToggleButtonImage, panel.musicToggleButtonImage, panel.sfxToggleButtonImage,
                     panel.backdrop})
    EXPECT_FALSE(Touchable(face));
  glm::vec2 p;
  EXPECT_FALSE(host_->ui().FindTapPoint("musicButton", p)) << "a rolled-up toggle is out of sight";
  // Longer than the unrolling takes, so a roll-out still running from an earlier press would be
  // caught filling the mask again.
  Run(0.6);
  EXPECT_FLOAT_EQ(panel.bgMask->fillAmount(), 0.0f);

  // And the press after that unrolls it again.
  Tap("settingsButton");
  Run(0.5);
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_FLOAT_EQ(panel.bgMask->fillAmount(), 1.0f);
  EXPECT_TRUE(Touchable(panel.sfxToggleButtonImage));
}

TEST_F(Menus, TogglesFlipTheStoredSwitchesAndShowTheirSprites) {
  WritePlayedSave();
  GameManager& gm = StartInMenu();
  SettingsUI& panel = Panel();
  Tap("settingsButton");
  Run(0.6);
  struct Case {
    const char* button;
    engine::ui::Image* face;
    const char* key;
    const char* on;
    const char* off;
  };
  const std::vector<Case> cases = {
      {"vibrationButton", panel.vibrationToggleButtonImage, "vibrationsEnabled", "VibrationsEnabled", "VibrationsDisabled"},
      {"musicButton", panel.musicToggleButtonImage, "musicEnabled", "MusicEnabled", "MusicDisabled"},
      {"sfxButton", panel.sfxToggleButtonImage, "sfxEnabled", "SFXEnabled", "SFXDisabled"},
  };
  // Every switch starts on in a played save. Two presses take each one from on to off (0 stored)
  // and back to on (1 stored), so each case leaves the settings as it found them for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(panel.FaceName(c.face), c.on);
    Tap(c.button);
    EXPECT_EQ(panel.FaceName(c.face), c.off);
    // The default of -1 is neither state, so a switch that was never stored cannot pass as off.
    EXPECT_EQ(host_->runtime().prefs().GetInt(c.key, -1), 0);
    Tap(c.button);
    EXPECT_EQ(panel.FaceName(c.face), c.on);
    EXPECT_EQ(host_->runtime().prefs().GetInt(c.key, -1), 1);
  }
  EXPECT_TRUE(gm.PlayerSettings->VibrationsEnabled() && gm.PlayerSettings->MusicEnabled() &&
              gm.PlayerSettings->SfxEnabled());
}

// The colour-blind switch is kept like the others and repaints every number
// on show at once (the waiting cube, the pyramid's task cubes, the task
// tiles); a later run starts with it.
TEST_F(Menus, ColourBlindSwitchRepaintsTheNumbersAndIsKept) {
  // A pointer rather than a reference, because the restart further down brings a new manager and
  // the lambdas, which capture gm itself, must then read from that one.
  WritePlayedSave();
  GameManager* gm = &StartInMenu();
  // Place of a number in a palette: 2 has one trailing zero bit and gives 0, 8 has three and gives
  // 2, 4096 has twelve and gives 11, the last of the 12 entries. Only powers of two from 2 up are
  // valid; 1 would give -1, which turns into a huge index.
  auto index = [](int number) { return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(number)) - 1); };
  struct Shown {
    glm::vec4 shooter, taskCube, tile;
    int shooterNumber, taskNumber;
  };
  // Reads the colours actually on show at each call and keeps nothing between calls, so a part
  // that was not repainted still shows its old colour here.
  auto shown = [&] {
    Shown s{};
    const auto* cube = gm->LevelManager->currentPlayer->currentCube;
    s.shooter = cube->badgePlate->sharedMaterial()->color();
    s.shooterNumber = cube->number;
    const auto* task = gm->LevelManager->CurrentPyramid()->taskCubes[0];
    s.taskCube = task->Color();
    s.taskNumber = task->shownNumber();
    s.tile = gm->UIManager->taskImagePrefab->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Image>()->color();
    return s;
  };
  // Each colour is checked through the number its object shows, so the test does not depend on
  // which numbers the level happens to deal. The tile is held to the first task cube's number, as
  // both stand for the same task.
  auto expectPalette = [&](const std::array<glm::vec4, 12>& palette) {
    const Shown s = shown();
    EXPECT_EQ(s.shooter, palette[index(s.shooterNumber)]);
    EXPECT_EQ(s.taskCube, palette[index(s.taskNumber)]);
    EXPECT_EQ(s.tile, palette[index(s.taskNumber)]);
    for (const auto* label : gm->LevelManager->CurrentPyramid()->taskCubes[0]->labels)
      EXPECT_GE(Brenvo::Util::ColorContrast::Ratio(label->color(), s.taskCube), 4.5f);
  };
  const auto& cubes = *gm->CubeManager;
  // With two equal palettes every check below would pass without any repaint.
  ASSERT_NE(cubes.cubeColors, cubes.colorBlindCubeColors);
  expectPalette(cubes.cubeColors);

  Tap("settingsButton");
  Run(0.6);
  EXPECT_EQ(Panel().FaceName(Panel().colorBlindToggleButtonImage), "ColorBlindDisabled");
  Tap("colorBlindButton");
  EXPECT_EQ(Panel().FaceName(Panel().colorBlindToggleButtonImage), "ColorBlindEnabled");
  EXPECT_EQ(host_->runtime().prefs().GetInt("colorBlindPalette", -1), 1);
  EXPECT_TRUE(gm->PlayerSettings->ColorBlindEnabled());
  expectPalette(gm->CubeManager->colorBlindCubeColors);
  // 8 is the third number, after 2 and 4, hence entry 2: new cubes take their colour from the
  // switched palette as well.
  EXPECT_EQ(gm->CubeManager->GetColorByNumber(8), gm->CubeManager->colorBlindCubeColors[2]);

  Restart();
  Run(1.2);
  gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  // Checked before any tap, so the palette can only come from the stored switch.
  expectPalette(gm->CubeManager->colorBlindCubeColors);
  Tap("settingsButton");
  Run(0.6);
  EXPECT_EQ(Panel().FaceName(Panel().colorBlindToggleButtonImage), "ColorBlindEnabled");
  Tap("colorBlindButton");
  EXPECT_EQ(host_->runtime().prefs().GetInt("colorBlindPalette", -1), 0);
  expectPalette(gm->CubeManager->cubeColors);
}

TEST_F(Menus, QuickPressesRestartThePunchFromScaleOne) {
  WritePlayedSave();
  StartInMenu();
  SettingsUI& panel = Panel();
  Tap("settingsButton");
  Run(0.6);
  engine::Transform& face = panel.vibrationToggleButtonImage->transform();
  float most = 0;
  // Looks at the scale once a frame, so the highest value seen can fall a little short of the true
  // peak. That is why the peak is checked below against a range and not one number.
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      most = std::max(most, face.localScale().x);
    }
  };
  Tap("vibrationButton");
  watch(3);
  const float midway = face.localScale().x;
  EXPECT_GT(midway, 1.05f) << "the first punch is under way";
  // The second press lands mid-punch: it starts again from 1, never adding up.
  Tap("vibrationButton");
  // A punch begun again from 1 has had only the tap's frames to grow, so it is still below the
  // first one, which had three more. One that went on from the current scale would be above it.
  EXPECT_LT(face.localScale().x, midway);
  watch(30);
  // The peak of a single punch is the ceiling for both together; a second punch started from an
  // already raised scale would pass it.
  EXPECT_LE(most, 1.4f + 1e-4f);
  EXPECT_GT(most, 1.3f);
  EXPECT_FLOAT_EQ(face.localScale().x, 1.0f);
}

TEST_F(Menus, MusicSwitchedOffShowsItsSpriteAtOnceAfterARestartAndPlaysNothing) {
  WritePlayedSave();
  GameManager& gm = StartInMenu();
  ASSERT_NE(gm.AudioManager->musicSource, nullptr);
  EXPECT_GT(gm.AudioManager->musicSource->volume(), 0.0f);
  Tap("settingsButton");
  Run(0.6);
  Tap("musicButton");
  EXPECT_FLOAT_EQ(gm.AudioManager->musicSource->volume(), 0.0f);

  // From here on gm and what it reaches belong to the run that has ended; only the manager read
  // below may be used.
  Restart();
  Frame();
  GameManager& again = *GameManager::Instance;
  SettingsUI& panel = Panel();
  EXPECT_FALSE(again.PlayerSettings->MusicEnabled());
  EXPECT_EQ(panel.FaceName(panel.musicToggleButtonImage), "MusicDisabled") << "as soon as the menu is initialised";
  EXPECT_EQ(panel.FaceName(panel.vibrationToggleButtonImage), "VibrationsEnabled");
  EXPECT_FLOAT_EQ(again.AudioManager->musicSource->volume(), 0.0f);
}

TEST_F(Menus, EveryLandingOfABurstVibratesUnlessVibrationsAreOff) {
  struct Case {
    bool vibrations;
    int haptics;
  };
  for (const Case c : {Case{true, 3}, Case{false, 0}}) {
    SCOPED_TRACE(c.vibrations ? "vibrations on" : "vibrations off");
    WritePlayedSave();
    GameManager& gm = StartInMenu();
    // Toggled after the start and not through the panel, so the tap itself adds no effects to the
    // record.
    if (!c.vibrations) gm.PlayerSettings->ToggleVibration();
    // What start-up has already played is taken and dropped here, so that the counts below hold
    // this burst alone.
    gm.VibrationsManager->TakePlayed();
    gm.AudioManager->TakePlayed();
    auto& economy = *gm.UIManager->economyUI;
    economy.AnimateEarnFrom({540, 900}, Brenvo::Data::CurrencyType::Money, 340);
    // One second of flight, two gaps of 0.05 s between three icons, and 0.05 s to spare: 1.15 s
    // until the third has landed.
    Run(1.0 + 0.05 * 2 + 0.05);
    const auto haptics = gm.VibrationsManager->TakePlayed();
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), "HeavyImpact"), c.haptics);
    const auto sounds = gm.AudioManager->TakePlayed();
    // One sound for the whole burst, however many icons land, and it plays with vibrations off
    // too.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "MoneyEarn"), 1);
    // The game goes first, then its folder: a host still alive could go on using files that are
    // being removed. The folder is then made anew with the terms accepted, so that the second case
    // starts without the notice and with vibrations back on.
    host_.reset();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "prefs.json") << R"({"TermsAndPrivacyAccepted": 1})";
  }
}

TEST_F(Menus, ABurstOutsideTheMenuShowsTheCountersForItsFlightOnly) {
  WritePlayedSave();
  GameManager& gm = StartInMenu();
  auto& economy = *gm.UIManager->economyUI;
  EXPECT_TRUE(economy.gameObject().activeSelf()) << "the counters belong to the menu";
  Tap("startButtonEventTrigger");
  ASSERT_EQ(gm.CurrentState(), GameState::InGame);
  EXPECT_FALSE(economy.gameObject().activeSelf());
  economy.AnimateEarnFrom({540, 900}, Brenvo::Data::CurrencyType::Diamond, 200);
  // Checked without running a frame: the counters must be up at the launch, not some time into the
  // flight.
  EXPECT_TRUE(economy.gameObject().activeSelf());
  Run(1.0 + 0.05 + 0.4 + 0.05);
  EXPECT_FALSE(economy.gameObject().activeSelf()) << "hidden again once the burst has landed";
}

TEST_F(Menus, LoadingScreenCarriesTheBuildsVersionUntilTheGameIsSetUp) {
  WritePlayedSave();
  Start();
  Frame();
  auto& loading = *GameManager::Instance->UIManager->loadingUI;
  EXPECT_TRUE(loading.gameObject().activeSelf());
  ASSERT_NE(loading.versionText, nullptr);
  // The project's version from CMake, e.g. "v0.1.0".
  const std::string version = loading.versionText->text();
  // Six characters is the shortest form, a "v" with three one-digit parts and two dots.
  ASSERT_GE(version.size(), 6u);
  EXPECT_EQ(version[0], 'v');
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_TRUE(std::all_of(version.begin() + 1, version.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
      << version;
  EXPECT_TRUE(loading.loadingImage->hasSprite());
  // The two runs bracket the moment the screen goes: still there after 0.9 s, gone after 1.1 s.
  Run(0.9);
  EXPECT_TRUE(loading.gameObject().activeSelf());
  Run(0.2);
  EXPECT_FALSE(loading.gameObject().activeSelf()) << "gone once the game elements are set up";
  EXPECT_TRUE(GameManager::Instance->GameElementsInitialized());
}

TEST_F(Menus, LevelEarningsFlyFromTheLevelEndPanelWhileTheCountersCountUp) {
  WritePlayedSave();
  // Replaces the whole prefs file, so the accepted terms have to be written again along with the
  // balances, and it must happen before the start that reads them.
  std::ofstream(dir_ / "prefs.json") << R"({"TermsAndPrivacyAccepted": 1, "MoneyAmount": 900, "DiamondAmount": 3})";
  GameManager& gm = StartInMenu();
  auto& economy = *gm.UIManager->economyUI;
  ASSERT_EQ(economy.currencyTexts.size(), 2u);
  EXPECT_EQ(economy.currencyTexts[0]->text(), "900");
  // What winning the level does: the balances grow, the counters are not told.
  gm.LevelManager->earnedMoneyInLevel = 250;
  gm.LevelManager->earnedGemInLevel = 0;
  gm.EconomyManager->EarnCurrency(Brenvo::Data::CurrencyType::Money, 250, false);
  gm.VibrationsManager->TakePlayed();
  gm.UIManager->ShowLevelEnd();
  EXPECT_EQ(economy.launchedIcons(), 2) << "only the money flies: no diamonds were earned";
  // Both positions are taken before any frame runs, while the icons are still where they were
  // launched.
  const glm::vec2 panel = engine::ui::RectTransform::Of(gm.UIManager->levenEnd->title->gameObject()).ScreenCenter();
  const glm::vec2 first = engine::ui::RectTransform::Of(economy.floatingImages[0]->gameObject()).ScreenCenter();
  EXPECT_LT(glm::distance(first, panel), 75.0f) << "the icons leave from the panel";
  Run(1.2);
  // 900 + 250 = 1150, shown shortened and rounded to one decimal.
  EXPECT_EQ(economy.currencyTexts[0]->text(), "1.2K");
  EXPECT_EQ(economy.currencyTexts[1]->text(), "3");
  const auto haptics = gm.VibrationsManager->TakePlayed();
  // One for each icon that landed, matching the two launched above.
  EXPECT_EQ(std::count(haptics.begin(), haptics.end(), "HeavyImpact"), 2);
}

}  // namespace
