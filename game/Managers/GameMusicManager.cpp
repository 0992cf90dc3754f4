#include "Managers/GameMusicManager.h"

#include "Data/GameAssets.h"
#include "Data/SoundLibrary.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

GameMusicManager* GameMusicManager::instance = nullptr;

GameMusicManager* GameMusicManager::Place(engine::Runtime& runtime) {
  engine::GameObject* go = runtime.CreateObject("GameMusicManager");
  // Inactive until the clip is set: the player starts it when it wakes.
  go->SetActive(false);
  auto* player = go->AddComponent<GameMusicManager>();
  if (const Brenvo::Data::Audio* bg = Brenvo::Data::GameAssets::Get().sounds.Find("bg"))
    player->musicClip = Brenvo::Data::SoundLibrary::Clip(bg->clip);
  go->SetActive(true);
  return instance;
}

void GameMusicManager::Awake() {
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
  if (instance == this) instance = nullptr;
}

void GameMusicManager::PlayMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
  if (!audioSource || audioSource->isPlaying()) return;
  audioSource->SetClip(std::move(clip));
  audioSource->SetVolume(volume);
  audioSource->SetLoop(loop);
  audioSource->Play();
}

void GameMusicManager::StopMusic() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}
