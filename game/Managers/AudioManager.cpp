/*
 * Plays sounds by name: `sounds` resolves a name to an entry, and the entry's index also picks its
 * prepared clip. Music goes to one source, which may belong to the run's music player, while an
 * effect takes the first idle source of the fixed set. Awake has to run before Play, since it
 * fills both the clips and the sources. Later changes of the player's switches arrive through
 * subscriptions and act on volumes, not on playback.
 */
#include "Managers/AudioManager.h"

#include "Data/GameAssets.h"
#include "Data/PlayerSettings.h"
#include "Data/SoundLibrary.h"
#include "Managers/GameMusicManager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

void AudioManager::Awake() {
  sounds = Data::GameAssets::Get().sounds;
  // Clips are synthesised once here, not per play.
  for (const auto& entry : sounds.audios) {
    // A clip that was not found is still pushed, as null: Play finds clips by the entry's index,
    // so skipping one would shift all the later ones.
    clips_.push_back(Data::SoundLibrary::Clip(entry.clip));
    if (!clips_.back()) engine::Log::Error("sound {} has no clip named {}", entry.soundName, entry.clip);
  }
  played_.reserve(kPlayedKept);
  if (GameMusicManager* player = GameMusicManager::instance; player && player->audioSource) {
    musicSource = player->audioSource;
  } else {
    engine::GameObject* music = runtime().CreateObject("MusicSource", &gameObject());
    musicSource = music->AddComponent<engine::AudioSource>();
  }
  music_ = musicSource;
  for (int i = 0; i < kEffectSources; ++i) {
    engine::GameObject* go = runtime().CreateObject("SfxSource", &gameObject());
    sfxSources.push_back(go->AddComponent<engine::AudioSource>());
  }
  settings_ = gameObject().GetComponent<Data::PlayerSettings>();
  if (settings_) {
    musicSwitched_ = settings_->OnMusicSwitched.Subscribe([this] { ApplyMusicVolume(); });
    sfxSwitched_ = settings_->OnSfxSwitched.Subscribe([this] { ApplySfxVolume(); });
  }
}

// Without a settings component effects count as switched on.
bool AudioManager::EffectsEnabled() const { return !settings_ || settings_->SfxEnabled(); }

void AudioManager::ApplyMusicVolume() {
  engine::AudioSource* musicSource = Music();
  if (!musicSource || !settings_) return;
  const Data::Audio* bg = sounds.Find("bg");
  // Silence is a volume of 0, not a stop, so switching back on needs no restart. A library without
  // "bg" gives 0 as well.
  musicSource->SetVolume(settings_->MusicEnabled() && bg ? bg->volume : 0.0f);
}

void AudioManager::ApplySfxVolume() {
  if (!settings_) return;
  for (engine::AudioSource* source : sfxSources) source->SetVolume(settings_->SfxEnabled() ? 1.0f : 0.0f);
}

void AudioManager::Play(std::string_view soundName) {
  const Data::Audio* entry = sounds.Find(soundName);
  if (!entry) return;
  const Data::PlayerSettings* settings = settings_;
  if (entry->soundType == Data::SoundType::Music) {
    engine::AudioSource* musicSource = Music();
    if (!musicSource) return;
    if (!settings || settings->MusicEnabled()) musicSource->SetVolume(entry->volume);
    // `entry` points into sounds.audios, so its distance from the start is its index: the third
    // entry gives 2 and takes clips_[2]. The list must therefore not change after Awake.
    musicSource->SetClip(clips_[static_cast<std::size_t>(entry - sounds.audios.data())]);
    musicSource->SetLoop(true);
    musicSource->Play();
    return;
  }
  if (settings && !settings->SfxEnabled()) return;
  for (engine::AudioSource* source : sfxSources) {
    if (source->isPlaying()) continue;
    source->SetVolume(entry->volume);
    source->SetClip(clips_[static_cast<std::size_t>(entry - sounds.audios.data())]);
    source->SetLoop(false);
    source->Play();
    // Past kPlayedKept names the sound still plays but goes unrecorded until TakePlayed empties
    // the list.
    if (played_.size() < kPlayedKept) played_.emplace_back(soundName);
    return;
  }
}

void AudioManager::StartMusic() {
  engine::AudioSource* musicSource = Music();
  const Data::Audio* bg = sounds.Find("bg");
  if (!bg || !musicSource) return;
  if (GameMusicManager* player = GameMusicManager::instance; player && player->audioSource == musicSource) {
    // Already playing since the first scene of the run, or stopped on
    // purpose by the settings drawer: either way not ours to restart.
    ApplyMusicVolume();
    return;
  }
  // Music already running on this manager's own source is left alone, as a new Play would begin it
  // again.
  if (musicSource->isPlaying()) return;
  musicSource->SetClip(clips_[static_cast<std::size_t>(bg - sounds.audios.data())]);
  musicSource->SetLoop(true);
  musicSource->Play();
}

std::vector<std::string> AudioManager::TakePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  // The swap gave the reserved room away with the names, so it is reserved anew.
  played_.reserve(kPlayedKept);
  return out;
}

}  // namespace Brenvo::Managers
