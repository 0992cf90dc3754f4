#include <gtest/gtest.h>

#include <atomic>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_generator.h"
#include "engine/core/runtime.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::SoundGenerator;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / double(s.size())));
}

// A runtime with an audio system (headless unless asked) and one source.
struct Stage {
  engine::Runtime rt;
  std::unique_ptr<engine::AudioSystem> audio;
  AudioSource* source = nullptr;

  explicit Stage(bool headless = true) : audio(engine::CreateAudioSystem(headless)) {
    rt.SetService<engine::AudioSystem>(audio.get());
    rt.AddSystem(audio.get());
    source = rt.CreateObject("speaker")->AddComponent<AudioSource>();
  }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) rt.Tick(kFrame);
  }
};

std::shared_ptr<const AudioClip> Tone(float seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
  return std::make_shared<AudioClip>("tone", std::move(s));
}

}  // namespace

// Both the silent backend and the SDL_mixer one on the dummy driver must
// keep the same game-time notion of "playing".
TEST(AudioSource, PlaysForItsClipLengthInGameTimeOnEveryBackend) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "sdl dummy");
    Stage st(headless);
    EXPECT_EQ(st.audio->hasDevice(), !headless) << "the dummy driver always opens";
    st.source->SetClip(Tone(0.5f));
    EXPECT_FALSE(st.source->isPlaying());
    st.source->Play();
    EXPECT_TRUE(st.source->isPlaying());
    st.Run(0.4f);
    EXPECT_TRUE(st.source->isPlaying());
    st.Run(0.15f);
    EXPECT_FALSE(st.source->isPlaying());

    // Frozen game time freezes the clip too.
    st.source->Play();
    st.rt.time().timeScale = 0.0f;
    st.Run(2.0f);
    EXPECT_TRUE(st.source->isPlaying());
    st.rt.time().timeScale = 1.0f;
    st.Run(0.6f);
    EXPECT_FALSE(st.source->isPlaying());
    EXPECT_EQ(st.audio->played(), (std::vector<std::string>{"tone", "tone"}));
  }
}

TEST(AudioSource, LoopKeepsPlayingAndStopOrDeactivationStops) {
  Stage st;
  st.source->SetClip(Tone(0.25f));
  st.source->SetLoop(true);
  st.source->Play();
  st.Run(3.0f);
  EXPECT_TRUE(st.source->isPlaying());
  st.source->Stop();
  EXPECT_FALSE(st.source->isPlaying());

  st.source->SetLoop(false);
  st.source->Play();
  st.source->gameObject().SetActive(false);
  EXPECT_FALSE(st.source->isPlaying());
  st.source->gameObject().SetActive(true);
  EXPECT_FALSE(st.source->isPlaying()) << "reactivation must not resume a stopped sound";

  // Without a clip, Play does nothing.
  st.source->SetClip(nullptr);
  st.source->Play();
  EXPECT_FALSE(st.source->isPlaying());
}

TEST(AudioSystem, StandardSourcesHaveTheirOwnChannelsAndOutliveTheSystemSafely) {
  auto st = std::make_unique<Stage>();
  engine::StandardAudioSources set = engine::AddStandardAudioSources(st->source->gameObject());
  ASSERT_EQ(set.effects.size(), 8u);
  EXPECT_TRUE(set.music->loop());
  // Two effect sources play at once; a busy one is not interrupted.
  set.effects[0]->SetClip(Tone(1.0f));
  set.effects[1]->SetClip(Tone(0.2f));
  set.effects[0]->Play();
  set.effects[1]->Play();
  st->Run(0.3f);
  EXPECT_TRUE(set.effects[0]->isPlaying());
  EXPECT_FALSE(set.effects[1]->isPlaying());
  // The system may go before the sources (teardown order of a runner).
  st->rt.RemoveSystem(st->audio.get());
  st->rt.SetService<engine::AudioSystem>(nullptr);
  st->audio.reset();
  set.effects[0]->Play();
  EXPECT_TRUE(set.effects[0]->isPlaying());
  st.reset();  // destroys the sources: must not touch the dead system
}

// A recipe is mixed voice by voice into a buffer of its own length and scaled
// to its peak; each voice stays inside its own time span.
TEST(SoundGenerator, MixesVoicesInTheirSpansAndScalesToThePeak) {
  engine::SoundRecipe r{"test", 0.5f, 0.5f,
                        {engine::SoundVoice::Tone(0.1f, 0.2f, 441.0f, 441.0f, 1.0f, 0.0f, 10.0f),
                         engine::SoundVoice::Noise(0.4f, 0.3f, 0.5f, 0.5f, 0.3f, 0.0f, 10.0f),
                         engine::SoundVoice::Tone(-1.0f, 0.0f, 100.0f, 100.0f, 1.0f, 0.0f, 1.0f)}};
  const std::vector<float> s = SoundGenerator::Synthesise(r);
  ASSERT_EQ(s.size(), 22050u);
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  EXPECT_FLOAT_EQ(peak, 0.5f);
  const auto span = [&](float from, float to) {
    return std::vector<float>(s.begin() + static_cast<long>(from * 44100), s.begin() + static_cast<long>(to * 44100));
  };
  EXPECT_EQ(Rms(span(0.0f, 0.1f)), 0.0f) << "nothing before the first voice starts";
  EXPECT_GT(Rms(span(0.12f, 0.28f)), 0.2f);
  EXPECT_LT(Rms(span(0.31f, 0.39f)), 1e-6f) << "the tone ended at 0.3 s";
  EXPECT_GT(Rms(span(0.42f, 0.5f)), 0.01f) << "noise is cut at the clip's end, not dropped";
  // 441 Hz: 100 samples a period, so two sign changes every 100 samples.
  int crossings = 0;
  const std::vector<float> tone = span(0.12f, 0.28f);
  for (std::size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
  EXPECT_NEAR(crossings, 2 * static_cast<int>(tone.size()) / 100, 2);

  EXPECT_EQ(SoundGenerator::Synthesise(r), s) << "not deterministic";
  const auto clip = SoundGenerator::Generate(r);
  EXPECT_EQ(clip->name(), "test");
  EXPECT_EQ(clip->samples(), s);
  EXPECT_NEAR(SoundGenerator::Note(69), 440.0f, 1e-3f);
  EXPECT_NEAR(SoundGenerator::Note(81), 880.0f, 1e-3f);
}

TEST(AudioClip, Int16RoundTripKeepsTheWaveAndClampsOutOfRangeInput) {
  auto clip = AudioClip::FromInt16("pcm", {0, 16384, -32768, 32767});
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
  EXPECT_EQ(clip->ToInt16()[1], 16384);
  AudioClip loud("loud", {2.0f, -3.0f, NAN});
  EXPECT_EQ(loud.samples(), (std::vector<float>{1.0f, -1.0f, 0.0f}));
  EXPECT_NEAR(AudioClip("second", std::vector<float>(44100)).length(), 1.0f, 1e-6f);
}

// A clip whose making is stopped stays unmade (nothing half made is ever
// heard) and is made in full when next asked. Closing the device while a long
// clip is being made stops its maker instead of waiting for it.
TEST(AudioClip, StoppedMakingLeavesTheClipUnmadeAndClosingTheDeviceStopsIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const engine::SoundRecipe r{"short", 0.2f, 0.8f,
                              {engine::SoundVoice::Tone(0.0f, 0.15f, 300.0f, 600.0f, 1.0f, 0.01f, 0.05f, 0.5f, 0.0f)}};
  const auto clip = SoundGenerator::Generate(r);
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(clip->Prepare(stop));
  EXPECT_FALSE(clip->ready());
  EXPECT_EQ(clip->samples(), SoundGenerator::Synthesise(r));
  EXPECT_TRUE(clip->Prepare(stop)) << "made already: nothing to stop";

  // A minute of notes: far longer to make than the device stays open here.
  engine::SoundRecipe music{"music", 60.0f, 0.6f, {}};
  for (int i = 0; i < 240; ++i)
    music.voices.push_back(engine::SoundVoice::Tone(static_cast<float>(i) * 0.25f, 2.0f, 220.0f, 220.0f, 0.5f, 0.01f,
                                                    0.1f, 0.3f, 0.01f));
  const auto song = SoundGenerator::Generate(music);
  {
    Stage st(false);
    ASSERT_TRUE(st.audio->hasDevice());
    st.source->SetClip(song);
    st.source->Play();
    st.Run(kFrame);
  }
  EXPECT_FALSE(song->ready()) << "closing waited for the whole clip";
}

// A generated clip knows its length at once and makes its samples only when
// asked, once, on whichever thread asks first: the same samples, bit for bit,
// as synthesising the recipe directly. A silent run plays it for that length
// without ever making them; the device makes them off the frame.
TEST(AudioClip, GeneratedClipMakesItsSamplesOnlyWhenHeardAndTheyEqualTheRecipe) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const engine::SoundRecipe r{"lazy", 0.3f, 0.8f,
                              {engine::SoundVoice::Tone(0.0f, 0.25f, 300.0f, 900.0f, 1.0f, 0.01f, 0.1f, 0.5f, 0.02f),
                               engine::SoundVoice::Noise(0.05f, 0.2f, 0.2f, 0.8f, 0.5f, 0.0f, 0.05f)}};
  const std::vector<float> direct = SoundGenerator::Synthesise(r);
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "sdl dummy");
    const auto clip = SoundGenerator::Generate(r);
    EXPECT_FALSE(clip->ready());
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(direct.size()) / AudioClip::kSampleRate);
    Stage st(headless);
    st.source->SetClip(clip);
    st.source->Play();
    st.Run(0.2f);
    EXPECT_TRUE(st.source->isPlaying());
    st.Run(0.15f);
    EXPECT_FALSE(st.source->isPlaying());
    if (headless) {
      EXPECT_FALSE(clip->ready()) << "a silent run made the samples";
      // Made on another thread than the one reading them.
      std::thread worker([clip] { (void)clip->samples(); });
      worker.join();
    } else {
      for (int i = 0; i < 500 && !clip->ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(clip->ready()) << "the device never had the samples made";
    }
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->samples(), direct);
  }
}
