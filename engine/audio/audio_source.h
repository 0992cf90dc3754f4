#pragma once
// Plays one clip at a time on its own channel of the AudioSystem.
//
// isPlaying() follows game (scaled) time: a source plays for its clip's
// length after Play(), unless it loops or is stopped. The output device is
// not consulted, so a run without sound behaves exactly like one with it.
// Disabling the source or deactivating its object stops it. Without an
// AudioSystem service the source still keeps time, silently.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // A new clip takes effect at the next Play().
  void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  // 0..1; applies at once, also to a sound already playing.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Starts the clip from its beginning (restarting it if it was playing).
  // Does nothing without a clip.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds of game time since Play(), wrapped for a looping clip; 0 when idle.
  float time() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  AudioClipPtr clip_;
  AudioClipPtr playingClip_;  // what Play() started, even if the clip changes since
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  bool playingLoop_ = false;
  double startTime_ = 0.0;
  AudioSystem* system_ = nullptr;
  int channel_ = -1;
};

}  // namespace engine
