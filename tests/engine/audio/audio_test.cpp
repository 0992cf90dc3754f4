#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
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

TEST(SoundGenerator, EveryClipIsAudibleBoundedAndDistinct) {
  const std::vector<std::string>& names = SoundGenerator::Names();
  for (const char* required : {"MergeCube", "ThrowCube", "CardOffer", "CardSelect", "CubesToPyramid", "TaskCompleted",
                               "HandsPush", "PyramidLaser", "MoneyEarn", "bg"})
    EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;

  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& name : names) {
    auto clip = SoundGenerator::Generate(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GT(Rms(clip->samples()), 0.02f) << name << " is (nearly) silent";
    for (float s : clip->samples()) ASSERT_LE(std::abs(s), 1.0f) << name;
    EXPECT_EQ(clip->samples(), SoundGenerator::Generate(name)->samples()) << name << " is not deterministic";
    clips.push_back(clip);
  }
  // Distinct: every pair differs clearly over their common length.
  for (std::size_t i = 0; i < clips.size(); ++i)
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const auto& a = clips[i]->samples();
      const auto& b = clips[j]->samples();
      std::vector<float> diff(std::min(a.size(), b.size()));
      for (std::size_t k = 0; k < diff.size(); ++k) diff[k] = a[k] - b[k];
      EXPECT_GT(Rms(diff), 0.05f) << clips[i]->name() << " sounds like " << clips[j]->name();
    }
  EXPECT_EQ(SoundGenerator::Generate("NoSuchSound"), nullptr);
}

TEST(SoundGenerator, MusicLoopsWithoutAClick) {
  auto bg = SoundGenerator::Generate("bg");
  ASSERT_TRUE(bg);
  EXPECT_GE(bg->length(), 15.0f);
  EXPECT_LE(bg->length(), 30.0f);
  const auto& s = bg->samples();
  // The wrap from the last sample to the first is no bigger a step than the
  // music itself takes, and both ends are near silence.
  float largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LT(std::abs(s.back() - s.front()), 0.01f);
  EXPECT_LE(std::abs(s.back() - s.front()), largestStep);
  EXPECT_LT(std::abs(s.front()), 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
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
