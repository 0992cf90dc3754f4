/*
 * Hands out backend channels to sources and forwards their calls to the backend. The index in
 * owners_ is the channel number; slots are emptied but never moved or erased, so a source can keep
 * its number. Sources and system point at each other without owning, so whichever goes first has
 * to clear the other's pointer.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

class HeadlessAudioBackend final : public AudioBackend {
 public:
  bool hasDevice() const override { return false; }
  void EnsureChannels(int) override {}
  void Play(int, const AudioClip&, float, bool) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> CreateHeadlessAudioBackend() { return std::make_unique<HeadlessAudioBackend>(); }

// A null backend becomes the silent one, so the other methods use backend_ unchecked.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : CreateHeadlessAudioBackend()) {
  owners_.reserve(32);
  played_.reserve(kMaxPlayedRecord);
}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system: they go silent instead of calling back.
  for (AudioSource* s : owners_)
    if (s) {
      s->system_ = nullptr;
      s->channel_ = -1;
    }
}

// The lowest free slot is reused before the table grows: with channels 0 and 2 taken, the next
// source gets 1. Only growth needs the backend to add channels.
int AudioSystem::AcquireChannel(AudioSource& source) {
  for (std::size_t i = 0; i < owners_.size(); ++i)
    if (!owners_[i]) {
      owners_[i] = &source;
      return static_cast<int>(i);
    }
  owners_.push_back(&source);
  backend_->EnsureChannels(static_cast<int>(owners_.size()));
  return static_cast<int>(owners_.size()) - 1;
}

void AudioSystem::ReleaseChannel(int channel) {
  if (channel < 0 || channel >= static_cast<int>(owners_.size())) return;
  // Stopped here so that the next owner of the channel does not inherit a sound.
  backend_->Stop(channel);
  owners_[static_cast<std::size_t>(channel)] = nullptr;
}

void AudioSystem::Update(float, float) { backend_->Update(); }

void AudioSystem::Play(int channel, const AudioClip& clip, float volume, bool loop) {
  // Recorded on a silent backend too. Once the record is full, later names are dropped until
  // ClearPlayed().
  if (played_.size() < kMaxPlayedRecord) played_.push_back(clip.name());
  if (channel >= 0) backend_->Play(channel, clip, volume, loop);
}

void AudioSystem::Stop(int channel) {
  if (channel >= 0) backend_->Stop(channel);
}

void AudioSystem::SetVolume(int channel, float volume) {
  if (channel >= 0) backend_->SetVolume(channel, volume);
}

std::unique_ptr<AudioSystem> CreateAudioSystem(bool headless) {
  if (headless) return std::make_unique<AudioSystem>(CreateHeadlessAudioBackend());
  std::unique_ptr<AudioBackend> device = CreateSdlMixerBackend();
  if (!device) {
    Log::Warning("audio: no device, running silent");
    device = CreateHeadlessAudioBackend();
  }
  return std::make_unique<AudioSystem>(std::move(device));
}

StandardAudioSources AddStandardAudioSources(GameObject& host, int effectCount) {
  StandardAudioSources out;
  out.music = host.AddComponent<AudioSource>();
  out.music->SetLoop(true);
  for (int i = 0; i < effectCount; ++i) out.effects.push_back(host.AddComponent<AudioSource>());
  return out;
}

}  // namespace engine
