// Sounds, haptics and the music of a run, on the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Data/PlayerSettings.h"
#include "Managers/AudioManager.h"
#include "Managers/EventManager.h"
#include "Managers/VfxManager.h"
#include "engine/render/particle_system.h"
#include "Managers/GameManager.h"
#include "Managers/GameMusicManager.h"
#include "Managers/VibrationsManager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "game_fixture.h"

using Brenvo::Managers::AudioManager;
using Brenvo::Managers::GameManager;
using Brenvo::Managers::VibrationsManager;

namespace {

// Every audio source of the runtime that is playing.
std::vector<engine::AudioSource*> PlayingSources(engine::Runtime& rt) {
  std::vector<engine::AudioSource*> all, playing;
  for (engine::GameObject* root : rt.roots()) root->GetComponentsInChildren<engine::AudioSource>(all, true);
  for (engine::AudioSource* s : all)
    if (s->isPlaying()) playing.push_back(s);
  return playing;
}

}  // namespace

class Feedback : public test::GameFixture {
 protected:
  GameManager& StartGame() {
    WritePlayedSave();
    Start();
    Run(0.2);
    return *GameManager::Instance;
  }
  int Felt(const char* name) {
    const auto& played = host_->runtime().Service<engine::Haptics>()->played();
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }
};

// With two effect sources, a third effect while both sound is dropped (no
// source is cut off); once one is free, the next effect takes it.
TEST_F(Feedback, BusyEffectSourcesDropTheNextSoundAndAFreedOneTakesIt) {
  AudioManager& audio = *StartGame().AudioManager;
  for (engine::AudioSource* s : audio.sfxSources) s->Stop();
  audio.sfxSources.resize(2);
  audio.TakePlayed();
  audio.Play("TaskCompleted");
  audio.Play("MergeCube");
  const engine::AudioClip* first = audio.sfxSources[0]->clip().get();
  const engine::AudioClip* second = audio.sfxSources[1]->clip().get();
  audio.Play("HandsPush");
  EXPECT_EQ(audio.sfxSources[0]->clip().get(), first);
  EXPECT_EQ(audio.sfxSources[1]->clip().get(), second);
  EXPECT_TRUE(audio.sfxSources[0]->isPlaying() && audio.sfxSources[1]->isPlaying());
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"TaskCompleted", "MergeCube"}));

  // The merge is the shorter sound: its source comes free first.
  ASSERT_LT(second->length(), first->length());
  Run(second->length() + 0.05);
  ASSERT_TRUE(audio.sfxSources[0]->isPlaying());
  ASSERT_FALSE(audio.sfxSources[1]->isPlaying());
  audio.Play("HandsPush");
  EXPECT_TRUE(audio.sfxSources[1]->isPlaying());
  EXPECT_NE(audio.sfxSources[1]->clip().get(), second);
  EXPECT_FLOAT_EQ(audio.sfxSources[1]->volume(), audio.sounds.Find("HandsPush")->volume);
  EXPECT_EQ(audio.TakePlayed(), (std::vector<std::string>{"HandsPush"}));
}

TEST_F(Feedback, EffectsOffLeaveEverySourceUntouchedAndUnknownNamesPlayNothing) {
  GameManager& gm = StartGame();
  AudioManager& audio = *gm.AudioManager;
  for (engine::AudioSource* s : audio.sfxSources) s->Stop();
  audio.TakePlayed();
  audio.Play("NoSuchSound");
  gm.PlayerSettings->ToggleSfx();
  audio.Play("MergeCube");
  for (engine::AudioSource* s : audio.sfxSources) {
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_FLOAT_EQ(s->volume(), 0.0f) << "the switch silenced every effect source";
  }
  EXPECT_TRUE(audio.TakePlayed().empty());
}

// Music off: a music entry starts at volume 0; switching music on makes it
// audible at once, without starting it again.
TEST_F(Feedback, MusicOffPlaysSilentlyAndSwitchingOnNeedsNoRestart) {
  GameManager& gm = StartGame();
  AudioManager& audio = *gm.AudioManager;
  gm.PlayerSettings->ToggleMusic();
  ASSERT_FALSE(gm.PlayerSettings->MusicEnabled());
  audio.Play("bg");
  engine::AudioSource& music = *audio.musicSource;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), 0.0f);
  Run(0.5);
  const float before = music.time();
  gm.PlayerSettings->ToggleMusic();
  EXPECT_FLOAT_EQ(music.volume(), audio.sounds.Find("bg")->volume);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_GE(music.time(), before) << "not restarted";
}

TEST_F(Feedback, OfTwoEntriesWithOneNameOnlyTheFirstPlays) {
  AudioManager& audio = *StartGame().AudioManager;
  for (engine::AudioSource* s : audio.sfxSources) s->Stop();
  Brenvo::Data::Audio twin = *audio.sounds.Find("MergeCube");
  twin.volume = 0.123f;
  audio.sounds.audios.push_back(twin);
  audio.Play("MergeCube");
  EXPECT_FLOAT_EQ(audio.sfxSources[0]->volume(), audio.sounds.Find("MergeCube")->volume);
  EXPECT_NE(audio.sfxSources[0]->volume(), 0.123f);
}

// The music player of the first scene plays on through every later load
// (the game scene again, the hub, the game): never restarted, never a
// second "bg".
TEST_F(Feedback, LoadingTheGameSceneAgainNeitherRestartsNorDoublesTheMusic) {
  GameManager& gm = StartGame();
  engine::Runtime& rt = host_->runtime();
  GameMusicManager* player = GameMusicManager::instance;
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(gm.AudioManager->musicSource, player->audioSource) << "one source carries the music";
  ASSERT_TRUE(player->audioSource->isPlaying());
  for (int scene : {1, 0, 1}) {
    SCOPED_TRACE(scene);
    const float before = player->audioSource->time();
    rt.LoadScene(scene);
    Run(0.5);
    EXPECT_EQ(GameMusicManager::instance, player);
    EXPECT_EQ(GameManager::Instance->AudioManager->musicSource, player->audioSource);
    EXPECT_GT(player->audioSource->time(), before + 0.4f) << "restarted";
    int music = 0;
    for (engine::AudioSource* s : PlayingSources(rt)) music += s->loop() ? 1 : 0;
    EXPECT_EQ(music, 1);
  }
}

// With music switched off, a run that starts in the hub (where no settings
// apply the switch) plays its music silently.
TEST_F(Feedback, MusicSwitchedOffIsSilentFromTheHubOn) {
  std::ofstream(dir_ / "prefs.json") << R"({"TermsAndPrivacyAccepted": 1, "musicEnabled": 0})";
  Start(0);
  Run(0.2);
  GameMusicManager* player = GameMusicManager::instance;
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(player->audioSource->volume(), 0.0f);
}

// A second series cancels what is left of the first and plays all its own
// pulses; with vibrations off a series runs its course unfelt, and each
// pulse asks the switch again.
TEST_F(Feedback, PulseSeriesRestartAndTheSwitchIsAskedOnEveryPulse) {
  GameManager& gm = StartGame();
  VibrationsManager& vibrations = *gm.VibrationsManager;
  auto* haptics = host_->runtime().Service<engine::Haptics>();
  haptics->ClearPlayed();
  vibrations.PlayContinuously(5);
  Run(0.07);
  const int early = Felt("HeavyImpact");
  ASSERT_GE(early, 1);
  ASSERT_LT(early, 5);
  vibrations.PlayContinuously(5);
  Run(0.5);
  EXPECT_EQ(Felt("HeavyImpact"), early + 5);
  EXPECT_FALSE(vibrations.PlayingContinuously());

  haptics->ClearPlayed();
  gm.PlayerSettings->ToggleVibration();
  vibrations.PlayContinuously(5);
  Run(0.07);
  EXPECT_TRUE(vibrations.PlayingContinuously()) << "still running, though nothing was felt";
  EXPECT_EQ(Felt("HeavyImpact"), 0);
  vibrations.TakePlayed();
  Run(0.5);
  EXPECT_FALSE(vibrations.PlayingContinuously());
  EXPECT_EQ(Felt("HeavyImpact"), 0);
  EXPECT_TRUE(vibrations.TakePlayed().empty());

  // Switched on halfway: only the pulses after the switch are felt.
  gm.PlayerSettings->ToggleVibration();
  gm.PlayerSettings->ToggleVibration();
  vibrations.PlayContinuously(5);
  Run(0.07);
  gm.PlayerSettings->ToggleVibration();
  Run(0.5);
  const int late = Felt("HeavyImpact");
  EXPECT_GE(late, 1);
  EXPECT_LT(late, 5);
  vibrations.PlayContinuously(0);
  Run(0.2);
  EXPECT_EQ(Felt("HeavyImpact"), late) << "a series of none plays nothing";
}

TEST_F(Feedback, WinAndFailAnswerWithTheirPresetsUnlessVibrationsAreOff) {
  struct Case {
    bool vibrations;
    Brenvo::Managers::GameState state;
    const char* preset;
    int felt;
  };
  using Brenvo::Managers::GameState;
  for (const Case c : {Case{true, GameState::Win, "Success", 1}, Case{true, GameState::Fail, "Failure", 1},
                       Case{false, GameState::Win, "Success", 0}, Case{false, GameState::Fail, "Failure", 0}}) {
    SCOPED_TRACE(std::string(c.preset) + (c.vibrations ? " on" : " off"));
    GameManager& gm = StartGame();
    if (gm.PlayerSettings->VibrationsEnabled() != c.vibrations) gm.PlayerSettings->ToggleVibration();
    host_->runtime().Service<engine::Haptics>()->ClearPlayed();
    gm.VibrationsManager->OnStateChanged(c.state);
    EXPECT_EQ(Felt(c.preset), c.felt);
    EXPECT_EQ(Felt("HeavyImpact"), 0);
    host_.reset();
  }
}

// Winning plays the confetti; back to the menu (or into play) it stops and
// every confetti particle is gone at once. Each merge bursts sparkles where
// it happened.
TEST_F(Feedback, ConfettiOnWinIsClearedAtOnceOnMenuAndMergesSparkle) {
  using Brenvo::Managers::EventManager;
  using Brenvo::Managers::GameState;
  GameManager& gm = StartGame();
  engine::ParticleSystem& confetti = *gm.VfxManager->confettiFx;
  for (GameState back : {GameState::Menu, GameState::InGame}) {
    EventManager::Raise(GameState::Win);
    Run(0.5);
    EXPECT_TRUE(confetti.isPlaying());
    EXPECT_GT(confetti.particleCount(), 0);
    EventManager::Raise(back);
    EXPECT_FALSE(confetti.isPlaying());
    EXPECT_EQ(confetti.particleCount(), 0);
  }
  EventManager::Raise(GameState::Fail);
  Run(0.3);
  EXPECT_EQ(confetti.particleCount(), 0) << "a fail has no confetti";

  engine::ParticleSystem& sparkle = *gm.VfxManager->vfxPrefab;
  const int before = sparkle.particleCount();
  gm.VfxManager->PlayMergeEffect({1, 0.5f, 12});
  EXPECT_GT(sparkle.particleCount(), before);
}
