#pragma once
// The player's sound, music and vibration switches, kept in the preference store.
#include "engine/core/component.h"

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

 private:
  void ApplyMusicVolume();
  void ApplySfxVolume();

  bool vibrationsEnabled_ = true;
  bool musicEnabled_ = true;
  bool sfxEnabled_ = true;
};

}  // namespace Brenvo::Data
