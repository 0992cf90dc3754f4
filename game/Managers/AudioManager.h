#pragma once
// Plays named sounds on one music source and a fixed set of effect sources,
// gated by the player's switches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Sounds.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
class AudioClip;
}

namespace Brenvo::Managers {

class AudioManager : public engine::Component {
 public:
  // Six effects at once: a merge, a throw and the pyramid's sounds overlap
  // without cutting each other off.
  static constexpr int kEffectSources = 6;

  Data::Sounds sounds;
  engine::AudioSource* musicSource = nullptr;
  std::vector<engine::AudioSource*> sfxSources;

  void Awake() override;
  // Drops the sound when its name is unknown, effects are off, or every
  // effect source is busy.
  void Play(std::string_view soundName);
  // Starts the "bg" music on the music source (at the volume the settings left it).
  void StartMusic();

  // Names started since the last call (for the script driver's dump).
  std::vector<std::string> TakePlayed();

 private:
  std::vector<std::string> played_;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips_;  // parallel to sounds.audios
};

}  // namespace Brenvo::Managers
