#pragma once
// Plays named sounds on one music source and a fixed set of effect sources,
// gated by the player's switches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Sounds.h"
#include "Interfaces/ISoundPlayer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"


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
  // The music player's source when one is placed (the one "bg" of the run),
  // else a source of this manager's own.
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
  // Makes sure the "bg" music sounds at the volume the music switch wants:
  // the music player keeps it playing across scene loads, so this starts it
  // only when nothing plays it yet.
  void StartMusic();

  // Names started since the last call (for the script driver's dump).
  std::vector<std::string> TakePlayed();
  const std::vector<std::string>& played() const { return played_; }

 private:
  engine::AudioSource* Music() const { return music_.Get(); }
  Data::PlayerSettings* settings_ = nullptr;  // on the same object, found when it wakes
  engine::Handle<engine::AudioSource> music_;  // the music player may go before this manager
  engine::Subscription musicSwitched_, sfxSwitched_;
  // What was played, for the dump: capped, and with room for all of it, so
  // that recording a sound in play allocates nothing.
  static constexpr std::size_t kPlayedKept = 256;
  std::vector<std::string> played_;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips_;  // parallel to sounds.audios
};

}  // namespace Brenvo::Managers
