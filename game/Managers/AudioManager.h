#pragma once
// Plays named sounds on one music source and a fixed set of effect sources,
// gated by the player's switches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Sounds.h"
#include "Interfaces/ISoundPlayer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class AudioSource;
class AudioClip;
}

namespace Brenvo::Data {
class PlayerSettings;
}

namespace Brenvo::Managers {

class AudioManager : public engine::Component, public Interfaces::ISoundPlayer {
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
  void Play(std::string_view soundName) override;
  bool EffectsEnabled() const override;
  // Music at its volume or silent, effects on or off, by the player's switches.
  void ApplyMusicVolume();
  void ApplySfxVolume();
  // Starts the "bg" music on the music source (at the volume the settings left it).
  void StartMusic();

  // Names started since the last call (for the script driver's dump).
  std::vector<std::string> TakePlayed();

 private:
  Data::PlayerSettings* settings_ = nullptr;  // on the same object, found when it wakes
  engine::Subscription musicSwitched_, sfxSwitched_;
  std::vector<std::string> played_;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips_;  // parallel to sounds.audios
};

}  // namespace Brenvo::Managers
