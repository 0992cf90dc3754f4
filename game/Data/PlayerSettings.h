#pragma once
// The player's sound, music, vibration and colour-blind palette switches,
// kept in the preference store.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Data {

class PlayerSettings : public engine::Component {
 public:
  void Initialize() { GetData(); }
  // Reads the switches (a stored value other than 1 reads as off) and
  // applies the music volume.
  void GetData();
  void ToggleVibration();
  void ToggleMusic();
  void ToggleSfx();
  void ToggleColorBlind();

  bool VibrationsEnabled() const { return vibrationsEnabled_; }
  bool MusicEnabled() const { return musicEnabled_; }
  bool SfxEnabled() const { return sfxEnabled_; }
  // Numbers take the palette that stays apart under every common colour-vision deficiency.
  bool ColorBlindEnabled() const { return colorBlindEnabled_; }

  // Raised when the music switch is read or changed, and when the effects
  // switch changes: whoever plays sound applies the volumes.
  engine::Event<> OnMusicSwitched;
  engine::Event<> OnSfxSwitched;
  // Raised when the palette switch is read or changed: whatever shows a
  // number's colour takes the palette again.
  engine::Event<> OnColorBlindSwitched;

 private:
  bool vibrationsEnabled_ = true;
  bool musicEnabled_ = true;
  bool sfxEnabled_ = true;
  bool colorBlindEnabled_ = false;
};

}  // namespace Brenvo::Data
