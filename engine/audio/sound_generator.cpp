/*
 * Turns a recipe of voices into samples. Synthesise() adds the voices into one zeroed buffer
 * through Tone() or Noise(), both shaped by Envelope(), then scales the mix to the recipe's peak.
 * Generate() only wraps that in a lazy clip, so the synthesis, or the cache lookup that can
 * replace it, runs when the samples are first asked for.
 */
#include "engine/audio/sound_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::vector<float> Buffer(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

// A linear rise over attack, then a fall to 1/e (about 0.37) in each further decay seconds. The
// last 10 ms also fade linearly to 0, so the voice does not end in a click: with length 0.5, t =
// 0.495 gives a tail of 0.5. decay is a divisor and must not be 0.
float Envelope(float t, float attack, float decay, float length) {
  if (t < 0.0f || t >= length) return 0.0f;
  const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  const float fall = std::exp(-std::max(0.0f, t - attack) / decay);
  const float tail = std::min(1.0f, (length - t) / 0.01f);
  return rise * fall * tail;
}

void Tone(std::vector<float>& out, const SoundVoice& v) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, v.start) * kRate);
  const std::size_t count = static_cast<std::size_t>(v.length * kRate);
  const bool glide = v.to != v.from;
  float phase = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float k = t / v.length;
    // A steady pitch skips the power: pow(1, k) is exactly 1, so the samples
    // are the same, and most notes of a melody are steady.
    float f = glide ? v.from * std::pow(v.to / v.from, k) : v.from;
    if (v.vibrato > 0.0f) f *= 1.0f + v.vibrato * std::sin(kTwoPi * 6.0f * t);
    // Summing the phase step by step lets the pitch change without a jump in the wave. Taking off
    // whole turns keeps the float precise and leaves the harmonics at 2 and 3 times the phase
    // unbroken.
    phase += kTwoPi * f / kRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    float s = std::sin(phase);
    if (v.brightness > 0.0f) s += v.brightness * (0.5f * std::sin(2 * phase) + 0.25f * std::sin(3 * phase));
    out[first + i] += v.gain * Envelope(t, v.attack, v.decay, v.length) * s;
  }
}

void Noise(std::vector<float>& out, const SoundVoice& v) {
  // The fixed seed makes a noise voice come out the same every time, as cached samples require.
  std::uint32_t state = 0x9e3779b9u;
  float low = 0.0f;
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, v.start) * kRate);
  const std::size_t count = static_cast<std::size_t>(v.length * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    const float t = static_cast<float>(i) / kRate;
    // from and to are filter coefficients here, not pitches: low moves by the fraction c towards
    // each white value, so 1 passes the noise unchanged and 0.1 dulls it strongly.
    const float c = v.from + (v.to - v.from) * (t / v.length);
    low += c * (white - low);
    out[first + i] += v.gain * Envelope(t, v.attack, v.decay, v.length) * low;
  }
}

}  // namespace

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
float SoundGenerator::Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> SoundGenerator::Synthesise(const SoundRecipe& recipe) {
  static const std::atomic<bool> kNeverStop{false};
  std::vector<float> s;
  Synthesise(recipe, s, kNeverStop);
  return s;
}

bool SoundGenerator::Synthesise(const SoundRecipe& recipe, std::vector<float>& s, const std::atomic<bool>& stop) {
  s = Buffer(recipe.seconds);
  for (const SoundVoice& v : recipe.voices) {
    if (stop.load(std::memory_order_relaxed)) return false;
    // Tone() and Noise() divide by the length and turn it into an unsigned count, so it must be
    // positive.
    if (v.length <= 0.0f) continue;
    if (v.kind == SoundVoice::Kind::Tone) Tone(s, v);
    else Noise(s, v);
  }
  if (recipe.peak > 0.0f) {
    float m = 0.0f;
    for (float x : s) m = std::max(m, std::abs(x));
    // A silent mix has no level to scale from. Otherwise a loudest sample of 0.5 with a peak of
    // 0.8 multiplies everything by 1.6.
    if (m > 0.0f)
      for (float& x : s) x *= recipe.peak / m;
  }
  return true;
}

AudioClipPtr SoundGenerator::Generate(const SoundRecipe& recipe) {
  return std::make_shared<AudioClip>(recipe.name, SampleCount(recipe),
                                     AudioClip::StoppableMaker([recipe](std::vector<float>& out, const std::atomic<bool>& stop) {
                                       return Synthesise(recipe, out, stop);
                                     }));
}

AudioClipPtr SoundGenerator::Generate(const SoundRecipe& recipe, std::shared_ptr<const DiskCache> cache) {
  if (!cache || !cache->enabled()) return Generate(recipe);
  const std::uint64_t key = RecipeHash(recipe);
  const std::size_t count = SampleCount(recipe);
  auto make = [recipe, cache, key, count](std::vector<float>& out, const std::atomic<bool>& stop) {
    std::vector<std::uint8_t> bytes;
    if (cache->Load("sound", key, bytes) && bytes.size() == count * sizeof(float)) {
      out.resize(count);
      std::memcpy(out.data(), bytes.data(), bytes.size());
      return true;
    }
    if (!Synthesise(recipe, out, stop)) return false;
    // Reached only after a full synthesis, so a stopped, half-mixed buffer is not stored.
    cache->Store("sound", key, out.data(), out.size() * sizeof(float));
    return true;
  };
  return std::make_shared<AudioClip>(recipe.name, count, AudioClip::StoppableMaker(std::move(make)));
}

std::uint64_t SoundGenerator::RecipeHash(const SoundRecipe& recipe) {
  // A new build of this file may synthesise differently: its stamp is part of the key.
  static constexpr char kBuild[] = __DATE__ " " __TIME__;
  std::uint64_t h = DiskCache::Hash(kBuild, sizeof kBuild);
  const float head[2] = {recipe.seconds, recipe.peak};
  h = DiskCache::Hash(head, sizeof head, h);
  for (const SoundVoice& v : recipe.voices) {
    // A voice field that changes the sound has to be listed here, or recipes differing only in it
    // would share a cache entry. The recipe's name is not hashed, so equal sounds under two names
    // do share one.
    const float fields[10] = {v.kind == SoundVoice::Kind::Tone ? 0.0f : 1.0f, v.start, v.length, v.from, v.to,
                              v.gain, v.attack, v.decay, v.brightness, v.vibrato};
    h = DiskCache::Hash(fields, sizeof fields, h);
  }
  return h;
}

// Goes through the same Buffer() as Synthesise(), so the promised length is rounded exactly like
// the samples made.
std::size_t SoundGenerator::SampleCount(const SoundRecipe& recipe) { return Buffer(recipe.seconds).size(); }

}  // namespace engine
