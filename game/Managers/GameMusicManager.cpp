#include "Managers/GameMusicManager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

GameMusicManager* GameMusicManager::instance = nullptr;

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
