/*
 * Keeps play state as a start time on the game clock and leaves the sound to the AudioSystem, if
 * there is one. Awake() takes a channel, Play() and Stop() drive it, and OnDestroy() or the
 * destructor gives it back. playing_ stays true when a clip runs out; isPlaying() compares the
 * elapsed time instead.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace engine {

AudioSource::~AudioSource() {
  // system_ is null after OnDestroy() or once the system is gone, so a channel is not released
  // twice.
  if (system_) system_->ReleaseChannel(channel_);
}

void AudioSource::Awake() {
  if (AudioSystem* system = runtime().Service<AudioSystem>()) {
    system_ = system;
    channel_ = system->AcquireChannel(*this);
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (system_) system_->ReleaseChannel(channel_);
  system_ = nullptr;
  channel_ = -1;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (system_ && isPlaying()) system_->SetVolume(channel_, volume_);
}

void AudioSource::Play() {
  if (!clip_) return;
  playingClip_ = clip_;
  playing_ = true;
  playingLoop_ = loop_;
  startTime_ = runtime().time().time;
  if (system_) system_->Play(channel_, *clip_, volume_, loop_);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (system_) system_->Stop(channel_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !playingClip_) return false;
  if (playingLoop_) return true;
  return runtime().time().time - startTime_ < static_cast<double>(playingClip_->length());
}

float AudioSource::time() const {
  if (!isPlaying()) return 0.0f;
  const double elapsed = runtime().time().time - startTime_;
  const double length = playingClip_->length();
  // A looping 2 s clip reads 1 s when 5 s have passed; the length test keeps fmod from returning
  // NaN for an empty clip.
  return static_cast<float>(length > 0 ? std::fmod(elapsed, length) : 0.0);
}

}  // namespace engine
