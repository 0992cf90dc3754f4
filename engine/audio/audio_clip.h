#pragma once
// A mono PCM sound held in memory as floats in [-1, 1]. Clips are shared
// (std::shared_ptr<const AudioClip>) between sources and never change after
// creation, so backends may cache a converted copy by id().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // Samples are clamped to [-1, 1].
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                    int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Seconds.
  float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
  // Unique for the life of the process (a cache key that cannot be reused).
  std::uint64_t id() const { return id_; }
  // Signed 16-bit copy of the samples.
  std::vector<std::int16_t> ToInt16() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  std::uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
