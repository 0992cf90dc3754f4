#pragma once
// A music player that lives across scene loads. One per run: every scene
// builder places one (Place), and the copy that arrives with a later scene
// removes itself, so the music started by the first keeps playing, never
// restarted and never doubled. It is the one source of the "bg" music: the
// audio manager's music source is this player's source, so the music switch
// sets the volume of the music that actually sounds.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class AudioClip;
class Runtime;
}  // namespace engine

class GameMusicManager : public engine::Component {
 public:
  static thread_local GameMusicManager* instance;

  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<const engine::AudioClip> musicClip;  // none: the player stays silent

  // Places a player with the "bg" clip of the sound table, for a scene
  // builder; returns the live player (the first one of the run).
  static GameMusicManager* Place(engine::Runtime& runtime);

  void Awake() override;
  void OnDestroy() override;
  // Does nothing while already playing.
  void PlayMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop);
  void StopMusic();
};
