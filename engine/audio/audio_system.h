#pragma once
// The audio service. AudioSource components reach it through the runtime
// (runtime.Service<AudioSystem>()) to get a channel and to make sound.
// Register it before building scenes:
//   auto audio = CreateAudioSystem(/*headless=*/false);
//   runtime.SetService<AudioSystem>(audio.get());
//   runtime.AddSystem(audio.get());
// The game's audio manager puts its sources on its own object with
// AddStandardAudioSources (one music source, a fixed set of effect sources).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime_system.h"

namespace engine {

class AudioSource;
class GameObject;

class AudioSystem final : public RuntimeSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  bool hasDevice() const { return backend_->hasDevice(); }

  // Names of the clips started since the last ClearPlayed(), oldest first
  // (for the script driver's dump). Keeps at most kMaxPlayedRecord names.
  const std::vector<std::string>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  static constexpr std::size_t kMaxPlayedRecord = 256;

  // --- used by AudioSource ----------------------------------------------
  int AcquireChannel(AudioSource& source);
  void Update(float scaledDelta, float unscaledDelta) override;
  void ReleaseChannel(int channel);
  void Play(int channel, const AudioClip& clip, float volume, bool loop);
  void Stop(int channel);
  void SetVolume(int channel, float volume);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> owners_;  // by channel; nullptr when free
  std::vector<std::string> played_;
};

// Headless: the silent backend. Otherwise SDL_mixer, falling back to silent
// (with a warning) when no device opens.
std::unique_ptr<AudioSystem> CreateAudioSystem(bool headless);

struct StandardAudioSources {
  AudioSource* music = nullptr;      // loops; volume from the music setting
  std::vector<AudioSource*> effects; // walked in order for a free one
};
inline constexpr int kDefaultEffectSources = 8;
// Adds the sources to `host` (music first, then the effects).
StandardAudioSources AddStandardAudioSources(GameObject& host, int effectCount = kDefaultEffectSources);

}  // namespace engine
