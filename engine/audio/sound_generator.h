#pragma once
// Synthesises clips from recipes, so a game needs no recorded assets. A recipe
// is a list of voices (gliding tones and filtered noise) mixed in order and
// scaled to a peak; there is no randomness beyond a fixed-seed noise, so the
// same recipe always gives the same samples.

#include <string>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/disk_cache.h"

namespace engine {

// One layer of a clip. Times are in seconds from the clip's start.
struct SoundVoice {
  enum class Kind { Tone, Noise };
  Kind kind = Kind::Tone;
  float start = 0.0f;
  float length = 0.0f;
  // A tone glides exponentially from `from` to `to` Hz; noise passes a
  // one-pole low-pass whose cutoff glides linearly from `from` to `to`
  // (0..1 of the band).
  float from = 440.0f;
  float to = 440.0f;
  float gain = 1.0f;
  // Linear rise over `attack`, then exponential fall with time constant
  // `decay`; always faded to silence at `length`, so no voice ends in a click.
  float attack = 0.0f;
  float decay = 0.1f;
  float brightness = 0.0f;  // tones: 0 a pure sine, larger adds harmonics
  float vibrato = 0.0f;     // tones: depth of a 6 Hz pitch wobble (fraction)

  static SoundVoice Tone(float start, float length, float fromHz, float toHz, float gain, float attack, float decay,
                         float brightness = 0.0f, float vibrato = 0.0f) {
    return {Kind::Tone, start, length, fromHz, toHz, gain, attack, decay, brightness, vibrato};
  }
  static SoundVoice Noise(float start, float length, float fromCutoff, float toCutoff, float gain, float attack,
                          float decay) {
    return {Kind::Noise, start, length, fromCutoff, toCutoff, gain, attack, decay, 0.0f, 0.0f};
  }
};

struct SoundRecipe {
  std::string name;
  float seconds = 0.0f;  // the clip's length
  float peak = 0.8f;     // loudest sample's magnitude after scaling (0 keeps the mix as it is)
  std::vector<SoundVoice> voices;
};

class SoundGenerator {
 public:
  // Equal-tempered pitch in Hz of a MIDI note number (69 is 440 Hz).
  static float Note(int midi);
  // The mixed samples, mono at AudioClip::kSampleRate.
  static std::vector<float> Synthesise(const SoundRecipe& recipe);
  // The same into `out`, unless `stop` is set first (checked between
  // voices): false then, and `out` holds nothing useful.
  static bool Synthesise(const SoundRecipe& recipe, std::vector<float>& out, const std::atomic<bool>& stop);
  // A clip named after the recipe, synthesised when its samples are first
  // asked for (see AudioClip). Synthesis is slow for long clips: make each
  // clip once and share it (clips are immutable).
  static AudioClipPtr Generate(const SoundRecipe& recipe);
  // The same, kept in `cache` once made: a later run reads the samples back
  // (bit for bit what synthesis gives) instead of synthesising them.
  static AudioClipPtr Generate(const SoundRecipe& recipe, std::shared_ptr<const DiskCache> cache);
  // What the samples are made from: every field but the name, and this build
  // of the synthesis.
  static std::uint64_t RecipeHash(const SoundRecipe& recipe);
  // How many samples Synthesise gives for the recipe.
  static std::size_t SampleCount(const SoundRecipe& recipe);
};

}  // namespace engine
