#pragma once
// A mono PCM sound held in memory as floats in [-1, 1]. Clips are shared
// (std::shared_ptr<const AudioClip>) between sources and never change after
// creation, so backends may cache a converted copy by id().
//
// A clip may also be made from a function that produces its samples: its
// length is known at once, the samples are made the first time anyone asks
// for them (on any thread, exactly once). A run without an audio device never
// asks, so it never pays for them. A maker that can be stopped (`Prepare`
// with a stop flag) leaves the clip unmade when stopped, so quitting need not
// wait for a long clip nobody will hear; a later ask makes it again.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  static constexpr int kSampleRate = 44100;
  using SampleMaker = std::function<std::vector<float>()>;
  // Fills `out` and returns true, or returns false soon after `stop` is set.
  using StoppableMaker = std::function<bool(std::vector<float>& out, const std::atomic<bool>& stop)>;

  // Samples are clamped to [-1, 1].
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
  // `make` must return exactly `sampleCount` samples (they are clamped too).
  AudioClip(std::string name, std::size_t sampleCount, SampleMaker make, int sampleRate = kSampleRate);
  AudioClip(std::string name, std::size_t sampleCount, StoppableMaker make, int sampleRate = kSampleRate);
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                    int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  // Makes them first if they are not made yet (blocking until they are).
  const std::vector<float>& samples() const;
  // Makes the samples unless `stop` is set before they are done: true when
  // they exist, false when stopped (the clip stays unmade).
  bool Prepare(const std::atomic<bool>& stop) const;
  // True once the samples exist: samples() returns at once.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Seconds.
  float length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }
  // Unique for the life of the process (a cache key that cannot be reused).
  std::uint64_t id() const { return id_; }
  // Signed 16-bit copy of the samples.
  std::vector<std::int16_t> ToInt16() const;

 private:
  bool Make(const std::atomic<bool>& stop) const;

  std::string name_;
  std::size_t sampleCount_;
  mutable StoppableMaker make_;
  mutable std::mutex making_;  // one maker at a time; the others wait for its samples
  mutable std::atomic<bool> ready_{false};
  mutable std::vector<float> samples_;
  int sampleRate_;
  std::uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
