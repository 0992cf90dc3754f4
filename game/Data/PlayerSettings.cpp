#include "Data/PlayerSettings.h"

#include "Managers/AudioManager.h"
#include "Managers/DataManager.h"
#include "Managers/GameManager.h"
#include "engine/audio/audio_source.h"
#include "Util/Constants.h"

namespace Brenvo::Data {

using Managers::DataManager;
using Util::Constants;

void PlayerSettings::GetData() {
  vibrationsEnabled_ = DataManager::GetData(Constants::SettingsData::VibrationsEnabledPref, 1) == 1;
  musicEnabled_ = DataManager::GetData(Constants::SettingsData::MusicEnabledPref, 1) == 1;
  sfxEnabled_ = DataManager::GetData(Constants::SettingsData::SfxEnabledPref, 1) == 1;
  ApplyMusicVolume();
}

void PlayerSettings::ToggleVibration() {
  vibrationsEnabled_ = !vibrationsEnabled_;
  DataManager::SetData(Constants::SettingsData::VibrationsEnabledPref, vibrationsEnabled_ ? 1 : 0);
}

void PlayerSettings::ToggleMusic() {
  musicEnabled_ = !musicEnabled_;
  DataManager::SetData(Constants::SettingsData::MusicEnabledPref, musicEnabled_ ? 1 : 0);
  ApplyMusicVolume();
}

void PlayerSettings::ToggleSfx() {
  sfxEnabled_ = !sfxEnabled_;
  DataManager::SetData(Constants::SettingsData::SfxEnabledPref, sfxEnabled_ ? 1 : 0);
  ApplySfxVolume();
}

void PlayerSettings::ApplyMusicVolume() {
  auto* gm = Managers::GameManager::Instance;
  auto* audio = gm ? gm->AudioManager : nullptr;
  if (!audio || !audio->musicSource) return;
  const Audio* bg = audio->sounds.Find("bg");
  audio->musicSource->SetVolume(musicEnabled_ && bg ? bg->volume : 0.0f);
}

void PlayerSettings::ApplySfxVolume() {
  auto* gm = Managers::GameManager::Instance;
  auto* audio = gm ? gm->AudioManager : nullptr;
  if (!audio) return;
  for (engine::AudioSource* source : audio->sfxSources) source->SetVolume(sfxEnabled_ ? 1.0f : 0.0f);
}

}  // namespace Brenvo::Data
