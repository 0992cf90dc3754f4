/*
 * Holds samples given at construction or made on first demand. samples() and Prepare() test
 * ready() without a lock and otherwise go through Make(), which runs the maker under a mutex,
 * fills samples_ and then sets ready_. From then on samples_ is not written again, which is what
 * lets readers use it unlocked.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextClipId{1};
}

namespace {
// The finite test comes first because std::clamp hands a NaN back unchanged; NaN and infinities
// become silence.
void Clamp(std::vector<float>& samples) {
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

// sampleCount_ is declared before samples_, so it reads the size before the vector is moved from;
// the member order matters.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)), sampleRate_(sampleRate),
      id_(g_nextClipId++) {
  assert(sampleRate > 0 && "a clip needs a positive sample rate");
  if (sampleRate_ <= 0) sampleRate_ = kSampleRate;
  Clamp(samples_);
  ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, SampleMaker make, int sampleRate)
    : AudioClip(std::move(name), sampleCount,
                StoppableMaker([make = std::move(make)](std::vector<float>& out, const std::atomic<bool>&) {
                  out = make();
                  return true;
                }),
                sampleRate) {
  assert(make && "a lazy clip needs a function that makes its samples");
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, StoppableMaker make, int sampleRate)
    : name_(std::move(name)), sampleCount_(sampleCount), make_(std::move(make)), sampleRate_(sampleRate),
      id_(g_nextClipId++) {
  assert(sampleRate > 0 && "a clip needs a positive sample rate");
  assert(make_ && "a lazy clip needs a function that makes its samples");
  if (sampleRate_ <= 0) sampleRate_ = kSampleRate;
}

bool AudioClip::Make(const std::atomic<bool>& stop) const {
  std::lock_guard<std::mutex> lock(making_);
  if (ready()) return true;
  std::vector<float> made;
  if (make_ && !make_(made, stop)) return false;
  // Reached only when the maker finished, so a stopped one stays for the next ask. Dropping it
  // frees whatever it captured.
  make_ = nullptr;
  // The length was promised up front; a maker that broke it is cut or padded.
  assert(made.size() == sampleCount_ && "the maker returned another number of samples than promised");
  made.resize(sampleCount_, 0.0f);
  Clamp(made);
  samples_ = std::move(made);
  // Pairs with the acquire in ready(): a thread that sees true also sees the finished samples_, so
  // this store must stay last.
  ready_.store(true, std::memory_order_release);
  return true;
}

bool AudioClip::Prepare(const std::atomic<bool>& stop) const { return ready() || Make(stop); }

const std::vector<float>& AudioClip::samples() const {
  static const std::atomic<bool> kNeverStop{false};
  if (!ready()) Make(kNeverStop);
  return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int sampleRate) {
  std::vector<float> f(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
  return std::make_shared<AudioClip>(std::move(name), std::move(f), sampleRate);
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
  const std::vector<float>& s = samples();
  std::vector<std::int16_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace engine
