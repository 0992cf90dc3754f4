#pragma once
// A music player that lives across scene loads, independent of the audio
// manager's music source and of the music switch. One per run: a copy that
// arrives with a reloaded scene removes itself.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

class GameMusicManager : public engine::Component {
 public:
  static GameMusicManager* instance;

  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<const engine::AudioClip> musicClip;  // none: the player stays silent

  void Awake() override;
  void OnDestroy() override;
  // Does nothing while already playing.
  void PlayMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop);
  void StopMusic();
};
