/*
 * Builds a looping music player and keeps it alive across scene loads. Place assembles the object
 * while it is inactive, and waking it runs Awake, which either claims the per-thread instance and
 * starts the clip or destroys the object because another player holds the claim. OnDestroy gives
 * the claim up.
 */
#include "Managers/GameMusicManager.h"

#include "Data/GameAssets.h"
#include "Data/SoundLibrary.h"
#include "Managers/DataManager.h"
#include "Util/Constants.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

thread_local GameMusicManager* GameMusicManager::instance = nullptr;

GameMusicManager* GameMusicManager::Place(engine::Runtime& runtime) {
  engine::GameObject* go = runtime.CreateObject("GameMusicManager");
  // Inactive until the clip is set: the player starts it when it wakes.
  go->SetActive(false);
  auto* player = go->AddComponent<GameMusicManager>();
  if (const Brenvo::Data::Audio* bg = Brenvo::Data::GameAssets::Get().sounds.Find("bg"))
    player->musicClip = Brenvo::Data::SoundLibrary::Clip(bg->clip);
  go->SetActive(true);
  // The player's music switch, also in a scene without the settings that
  // apply it (the hub): music switched off starts silent.
  if (instance == player && player->audioSource) {
    // Bind comes before the read. With nothing stored, the default 1 counts as music on. Only the
    // volume drops to 0: the clip goes on playing unheard.
    Brenvo::Managers::DataManager::Bind(runtime);
    if (Brenvo::Managers::DataManager::GetData(Brenvo::Util::Constants::SettingsData::MusicEnabledPref, 1) != 1)
      player->audioSource->SetVolume(0.0f);
  }
  return instance;
}

void GameMusicManager::Awake() {
  // A duplicate leaves before it gets an audio source or touches the instance.
  if (instance && instance != this) {
    runtime().Destroy(&gameObject());
    return;
  }
  instance = this;
  runtime().DontDestroyOnLoad(&gameObject());
  if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
  if (musicClip) PlayMusic(musicClip, 0.5f, true);
}

void GameMusicManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live player.
  if (instance == this) instance = nullptr;
}

void GameMusicManager::PlayMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
  // While a clip plays, a call with another clip, volume or loop flag changes nothing; StopMusic
  // has to come first.
  if (!audioSource || audioSource->isPlaying()) return;
  audioSource->SetClip(std::move(clip));
  audioSource->SetVolume(volume);
  audioSource->SetLoop(loop);
  audioSource->Play();
}

void GameMusicManager::StopMusic() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}
