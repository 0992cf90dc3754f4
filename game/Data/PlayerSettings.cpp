/*
 * Keeps the four switches in memory and mirrors them in the preference store as 1 or 0. GetData
 * fills all of them from the store, while a toggle flips one and writes it back at once. Listeners
 * get no value with an event and read the switch through its getter.
 */
#include "Data/PlayerSettings.h"

#include "Managers/DataManager.h"
#include "Util/Constants.h"

namespace Brenvo::Data {

using Managers::DataManager;
using Util::Constants;

void PlayerSettings::GetData() {
  vibrationsEnabled_ = DataManager::GetData(Constants::SettingsData::VibrationsEnabledPref, 1) == 1;
  musicEnabled_ = DataManager::GetData(Constants::SettingsData::MusicEnabledPref, 1) == 1;
  sfxEnabled_ = DataManager::GetData(Constants::SettingsData::SfxEnabledPref, 1) == 1;
  colorBlindEnabled_ = DataManager::GetData(Constants::SettingsData::ColorBlindPalettePref, 0) == 1;
  // Raised after all four reads, so a listener never sees a mix of old and new switches.
  OnMusicSwitched.Raise();
  OnColorBlindSwitched.Raise();
}

void PlayerSettings::ToggleVibration() {
  vibrationsEnabled_ = !vibrationsEnabled_;
  DataManager::SetData(Constants::SettingsData::VibrationsEnabledPref, vibrationsEnabled_ ? 1 : 0);
}

void PlayerSettings::ToggleMusic() {
  musicEnabled_ = !musicEnabled_;
  DataManager::SetData(Constants::SettingsData::MusicEnabledPref, musicEnabled_ ? 1 : 0);
  // Flip and store come first, so a listener finds the new value in both places.
  OnMusicSwitched.Raise();
}

void PlayerSettings::ToggleSfx() {
  sfxEnabled_ = !sfxEnabled_;
  DataManager::SetData(Constants::SettingsData::SfxEnabledPref, sfxEnabled_ ? 1 : 0);
  OnSfxSwitched.Raise();
}

void PlayerSettings::ToggleColorBlind() {
  colorBlindEnabled_ = !colorBlindEnabled_;
  DataManager::SetData(Constants::SettingsData::ColorBlindPalettePref, colorBlindEnabled_ ? 1 : 0);
  OnColorBlindSwitched.Raise();
}

}  // namespace Brenvo::Data
