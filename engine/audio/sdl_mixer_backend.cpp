// The SDL_mixer output: one mixer channel per audio channel. Clips are
// converted once to the device's format (through an in-memory WAV, so that
// SDL_mixer does the resampling) and cached by clip id. A clip whose samples
// are not made yet is made on a thread of its own and starts once it is
// ready, so a long piece of music never holds up a frame.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <atomic>
#include <thread>
#include <unordered_set>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A mono 16-bit RIFF/WAVE image of the clip.
std::vector<std::uint8_t> WavImage(const AudioClip& clip) {
  const std::vector<std::int16_t> pcm = clip.ToInt16();
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  PutU32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, 1);  // mono
  PutU32(b, static_cast<std::uint32_t>(clip.sampleRate()));
  PutU32(b, static_cast<std::uint32_t>(clip.sampleRate()) * 2);
  PutU16(b, 2);
  PutU16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  PutU32(b, dataBytes);
  const std::size_t at = b.size();
  b.resize(at + dataBytes);
  if (dataBytes) std::memcpy(b.data() + at, pcm.data(), dataBytes);
  return b;
}

// ALSA writes every failed probe of a missing card to stderr ("ALSA lib
// conf.c:..."), a dozen lines on a machine without sound, before SDL even
// reports the failure. The game says once that it runs silent, so ALSA's
// error printer is replaced with one that drops the text. SDL opens the same
// shared library, so the handler set here is the one it sees; the handle is
// kept for the process so the library (and the handler) stay put.
void AlsaQuietError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaQuietError);
    return true;
  }();
  (void)done;
}

int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class SdlMixerBackend final : public AudioBackend {
 public:
  // Why it failed is a debug line: the caller says once that the game runs silent.
  bool Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Debug("audio: SDL audio init failed: {}", SDL_GetError());
      return false;
    }
    subsystem_ = true;
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
      Log::Debug("audio: no audio device opened: {}", Mix_GetError());
      return false;
    }
    open_ = true;
    channels_ = Mix_AllocateChannels(16);
    return true;
  }

  ~SdlMixerBackend() override {
    // Quitting does not wait for a clip still being made (the music is long):
    // its maker stops at the next voice.
    closing_.store(true, std::memory_order_relaxed);
    for (std::thread& t : makers_) t.join();
    if (open_) {
      Mix_HaltChannel(-1);
      for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool hasDevice() const override { return open_; }

  void EnsureChannels(int count) override {
    if (count > channels_) channels_ = Mix_AllocateChannels(std::max(count, channels_ * 2));
  }

  void Play(int channel, const AudioClip& clip, float volume, bool loop) override {
    if (channel < 0 || channel >= channels_) return;
    Forget(channel);
    if (!clip.ready()) {
      if (std::shared_ptr<const AudioClip> shared = clip.weak_from_this().lock()) {
        Mix_HaltChannel(channel);  // what it played before stops now, as it would have
        if (preparing_.insert(clip.id()).second) makers_.emplace_back([this, shared] { (void)shared->Prepare(closing_); });
        pending_.push_back({channel, std::move(shared), volume, loop});
        return;
      }
    }
    Start(channel, clip, volume, loop);
  }

  void Update() override {
    for (std::size_t i = 0; i < pending_.size();) {
      if (!pending_[i].clip->ready()) {
        ++i;
        continue;
      }
      const Pending p = std::move(pending_[i]);
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      Start(p.channel, *p.clip, p.volume, p.loop);
    }
  }

  void Stop(int channel) override {
    Forget(channel);
    if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
  }

  void SetVolume(int channel, float volume) override {
    for (Pending& p : pending_)
      if (p.channel == channel) p.volume = volume;
    if (channel >= 0 && channel < channels_) Mix_Volume(channel, MixerVolume(volume));
  }

 private:
  struct Pending {
    int channel;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
  };

  void Forget(int channel) {
    std::erase_if(pending_, [channel](const Pending& p) { return p.channel == channel; });
  }

  void Start(int channel, const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) Log::Warning("audio: cannot play {}: {}", clip.name(), Mix_GetError());
  }

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.id());
    if (it != chunks_.end()) return it->second;
    const std::vector<std::uint8_t> wav = WavImage(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Warning("audio: cannot convert {}: {}", clip.name(), Mix_GetError());
    chunks_.emplace(clip.id(), chunk);  // a failure is remembered too: no retry every frame
    return chunk;
  }

  bool subsystem_ = false;
  bool open_ = false;
  int channels_ = 0;
  std::unordered_map<std::uint64_t, Mix_Chunk*> chunks_;
  std::vector<Pending> pending_;
  std::unordered_set<std::uint64_t> preparing_;
  std::vector<std::thread> makers_;  // stopped and joined when the backend closes
  std::atomic<bool> closing_{false};
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlMixerBackend() {
  auto backend = std::make_unique<SdlMixerBackend>();
  if (!backend->Open()) return nullptr;
  return backend;
}

}  // namespace engine
