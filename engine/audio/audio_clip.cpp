#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), id_(g_nextClipId++) {
  assert(sampleRate > 0 && "a clip needs a positive sample rate");
  if (sampleRate_ <= 0) sampleRate_ = kSampleRate;
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int sampleRate) {
  std::vector<float> f(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
  return std::make_shared<AudioClip>(std::move(name), std::move(f), sampleRate);
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
  std::vector<std::int16_t> out(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace engine
