#pragma once
// What the audio system needs of a sound output: numbered channels that play
// one clip each. Implementations: the SDL_mixer device and a silent one.
// The system decides what "is playing" by game time; a backend only makes
// the sound (or not), so windowed and headless runs behave the same.

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // True when the sound reaches a device.
  virtual bool hasDevice() const = 0;
  // Makes channels 0..count-1 usable (grows, never shrinks).
  virtual void EnsureChannels(int count) = 0;
  // Starts `clip` on `channel` from its beginning, replacing what it played.
  // volume in [0, 1]. A clip whose samples are not made yet may start a few
  // frames late: they are made off the frame, never on it.
  virtual void Play(int channel, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  // Once a frame: a backend that waits for clips being made starts them here.
  virtual void Update() {}
};

// Silent: accepts everything, plays nothing.
std::unique_ptr<AudioBackend> CreateHeadlessAudioBackend();
// The SDL_mixer device, or nullptr (with a logged warning) when no audio
// device opens. Honours SDL_AUDIODRIVER (e.g. "dummy").
std::unique_ptr<AudioBackend> CreateSdlMixerBackend();

}  // namespace engine
