/*
 * Runs the settings drawer inside a started game and judges its buttons by what they change: the
 * music source, the on/off flags and the recorded haptics. The game starts first because the music
 * player comes from its scene. The drawer is then built by hand on its own canvas, with its image
 * and buttons set before its first frame. The cases then toggle it, add a rival music player, or
 * destroy it while its buttons stay.
 */
#include <gtest/gtest.h>

#include "Data/SoundLibrary.h"
#include "Managers/GameMusicManager.h"
#include "Managers/SettingManager.h"
#include "UI/UiFactory.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game_fixture.h"

using Brenvo::Managers::SettingManager;

class SettingsDrawer : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Run(0.1);
    engine::Runtime& rt = host_->runtime();
    engine::GameObject* canvas = Brenvo::UI::UiFactory::Canvas(rt, nullptr, "drawerCanvas", 20);
    engine::GameObject* fill = Brenvo::UI::UiFactory::Panel(*canvas, "fill", {0, 1}, {0, 0}, {200, 400}, {1, 1, 1, 1});
    auto* image = fill->GetComponent<engine::ui::Image>();
    image->SetType(engine::ui::ImageType::Filled);
    drawer_ = canvas->AddComponent<SettingManager>();
    drawer_->settingsFillImage = image;
    drawer_->musicButton = Brenvo::UI::UiFactory::Button(*canvas, "musicButton", "", {0, 1}, {0, -100}, {96, 96}, {1, 1, 1, 1}, {});
    drawer_->vibrationButton =
        Brenvo::UI::UiFactory::Button(*canvas, "vibrationButton", "", {0, 1}, {0, -200}, {96, 96}, {1, 1, 1, 1}, {});
    // The scene placed the run's music player, playing "bg".
    music_ = GameMusicManager::instance;
    // A fatal failure in SetUp makes gtest skip the test body, so no case reaches a null player.
    ASSERT_NE(music_, nullptr);
    ASSERT_EQ(music_->musicClip, Brenvo::Data::SoundLibrary::Clip("bg"));
    // The first case expects this 0.5 back after switching the music off and on.
    music_->PlayMusic(music_->musicClip, 0.5f, true);
    Run(0.05);
  }
  void TearDown() override {
    // drawer_ and music_ point into the host's runtime, so neither may be used from here on.
    host_.reset();
    GameFixture::TearDown();
  }
  SettingManager* drawer_ = nullptr;
  GameMusicManager* music_ = nullptr;
};

TEST_F(SettingsDrawer, ButtonsDoNothingWhileClosedAndSwitchWhileOpen) {
  EXPECT_FLOAT_EQ(drawer_->settingsFillImage->fillAmount(), 0.0f);
  drawer_->musicButton->Click();
  drawer_->vibrationButton->Click();
  EXPECT_TRUE(drawer_->IsMusicOn());
  EXPECT_TRUE(drawer_->IsVibrationOn());
  EXPECT_TRUE(music_->audioSource->isPlaying());

  drawer_->ToggleSettings();
  Run(0.6);
  EXPECT_FLOAT_EQ(drawer_->settingsFillImage->fillAmount(), 1.0f);
  drawer_->musicButton->Click();
  EXPECT_FALSE(drawer_->IsMusicOn());
  EXPECT_FALSE(music_->audioSource->isPlaying());
  drawer_->musicButton->Click();
  EXPECT_TRUE(music_->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(music_->audioSource->volume(), 0.5f);

  auto* haptics = host_->runtime().Service<engine::Haptics>();
  // The list is compared whole below, so earlier entries must go.
  haptics->ClearPlayed();
  drawer_->vibrationButton->Click();  // off: nothing felt
  drawer_->vibrationButton->Click();  // on again: the device vibrates once
  EXPECT_EQ(haptics->played(), (std::vector<std::string>{"Vibrate"}));
  drawer_->ToggleSettings();
  Run(0.6);
  EXPECT_FLOAT_EQ(drawer_->settingsFillImage->fillAmount(), 0.0f);
}

TEST_F(SettingsDrawer, MusicPlayerIsOnePerRun) {
  engine::GameObject* second = host_->runtime().CreateObject("music2");
  second->AddComponent<GameMusicManager>();
  // The duplicate's whole object must be gone after these frames, with the instance unchanged.
  Run(0.05);
  EXPECT_EQ(GameMusicManager::instance, music_);
  EXPECT_EQ(host_->runtime().Find("music2"), nullptr);
}

TEST_F(SettingsDrawer, ButtonsForgetTheDrawerOnceItIsGone) {
  drawer_->ToggleSettings();
  Run(0.6);
  // Taken now, because the drawer's fields can't be read once it is destroyed.
  engine::ui::Button* music = drawer_->musicButton;
  engine::ui::Button* vibration = drawer_->vibrationButton;
  // One handler now shows that the zero below comes from a removal.
  ASSERT_EQ(music->onClick().Count(), 1u);
  // The buttons outlive the drawer: its component goes, the buttons stay.
  host_->runtime().Destroy(drawer_);
  drawer_ = nullptr;
  Run(0.05);
  EXPECT_EQ(music->onClick().Count(), 0u);
  EXPECT_EQ(vibration->onClick().Count(), 0u);
  music->Click();  // would reach a destroyed drawer
  // The drawer was open, so a handler still attached would have stopped the music.
  EXPECT_TRUE(music_->audioSource->isPlaying());
}
