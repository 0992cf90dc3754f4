#pragma once
// The player's sound, music and vibration switches, kept in the preference store.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Data {

class PlayerSettings : public engine::Component {
 public:
  void Initialize() { GetData(); }
  // Reads the three switches (a stored value other than 1 reads as off) and
  // applies the music volume.
  void GetData();
  void ToggleVibration();
  void ToggleMusic();
  void ToggleSfx();

  bool VibrationsEnabled() const { return vibrationsEnabled_; }
  bool MusicEnabled() const { return musicEnabled_; }
  bool SfxEnabled() const { return sfxEnabled_; }

  // Raised when the music switch is read or changed, and when the effects
  // switch changes: whoever plays sound applies the volumes.
  engine::Event<> OnMusicSwitched;
  engine::Event<> OnSfxSwitched;

 private:
  bool vibrationsEnabled_ = true;
  bool musicEnabled_ = true;
  bool sfxEnabled_ = true;
};

}  // namespace Brenvo::Data
