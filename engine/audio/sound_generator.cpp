#include "engine/audio/sound_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Equal-tempered pitch of a MIDI note number.
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> Buffer(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

// Attack-decay envelope: linear rise over `attack` s, then exponential fall
// with time constant `decay` s; forced to 0 at `length` with a short fade so
// that no note ends in a click.
float Envelope(float t, float attack, float decay, float length) {
  if (t < 0.0f || t >= length) return 0.0f;
  const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  const float fall = std::exp(-std::max(0.0f, t - attack) / decay);
  const float tail = std::min(1.0f, (length - t) / 0.01f);
  return rise * fall * tail;
}

// Adds a tone whose frequency glides from f0 to f1 over its length.
// Harmonics give it colour: 0 a pure sine, larger values a brighter tone.
void Tone(std::vector<float>& out, float start, float length, float f0, float f1, float gain, float attack,
          float decay, float brightness = 0.0f, float vibrato = 0.0f) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float k = t / length;
    float f = f0 * std::pow(f1 / f0, k);
    if (vibrato > 0.0f) f *= 1.0f + vibrato * std::sin(kTwoPi * 6.0f * t);
    phase += kTwoPi * f / kRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    float s = std::sin(phase);
    if (brightness > 0.0f) s += brightness * (0.5f * std::sin(2 * phase) + 0.25f * std::sin(3 * phase));
    out[first + i] += gain * Envelope(t, attack, decay, length) * s;
  }
}

// Band-limited noise (a fixed-seed generator through a one-pole filter whose
// cutoff glides from c0 to c1, 0..1 of the band).
void Noise(std::vector<float>& out, float start, float length, float c0, float c1, float gain, float attack,
           float decay) {
  std::uint32_t state = 0x9e3779b9u;
  float low = 0.0f;
  const std::size_t first = static_cast<std::size_t>(start * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    const float t = static_cast<float>(i) / kRate;
    const float c = c0 + (c1 - c0) * (t / length);
    low += c * (white - low);
    out[first + i] += gain * Envelope(t, attack, decay, length) * low;
  }
}

// Scales the clip so its loudest sample has magnitude `peak`.
std::vector<float> Normalised(std::vector<float> s, float peak = 0.8f) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m > 0.0f)
    for (float& v : s) v *= peak / m;
  return s;
}

std::vector<float> MergeCube() {  // a bright double pop
  auto s = Buffer(0.28f);
  Tone(s, 0.0f, 0.12f, Note(72), Note(79), 0.8f, 0.003f, 0.05f, 0.3f);
  Tone(s, 0.07f, 0.2f, Note(79), Note(84), 0.7f, 0.003f, 0.06f, 0.3f);
  return Normalised(s);
}

std::vector<float> ThrowCube() {  // a short whoosh
  auto s = Buffer(0.32f);
  Noise(s, 0.0f, 0.32f, 0.5f, 0.05f, 1.0f, 0.06f, 0.12f);
  Tone(s, 0.0f, 0.2f, Note(64), Note(52), 0.2f, 0.01f, 0.06f);
  return Normalised(s, 0.7f);
}

std::vector<float> CardOffer() {  // a rising arpeggio
  auto s = Buffer(0.62f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) Tone(s, 0.09f * static_cast<float>(i), 0.3f, Note(notes[i]), Note(notes[i]), 0.5f, 0.005f, 0.12f, 0.5f);
  return Normalised(s);
}

std::vector<float> CardSelect() {  // a two-note chime
  auto s = Buffer(0.45f);
  Tone(s, 0.0f, 0.25f, Note(79), Note(79), 0.6f, 0.002f, 0.1f, 0.2f);
  Tone(s, 0.1f, 0.35f, Note(84), Note(84), 0.6f, 0.002f, 0.12f, 0.2f);
  return Normalised(s);
}

std::vector<float> CubesToPyramid() {  // an upward sweep with sparkle
  auto s = Buffer(0.45f);
  Tone(s, 0.0f, 0.45f, 300.0f, 900.0f, 0.6f, 0.02f, 0.2f, 0.2f);
  Tone(s, 0.25f, 0.2f, Note(91), Note(91), 0.25f, 0.002f, 0.05f);
  return Normalised(s);
}

std::vector<float> TaskCompleted() {  // a little fanfare ending on a chord
  auto s = Buffer(1.3f);
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) Tone(s, 0.13f * static_cast<float>(i), 0.22f, Note(run[i]), Note(run[i]), 0.5f, 0.005f, 0.1f, 0.6f);
  for (int n : {72, 76, 79, 84}) Tone(s, 0.42f, 0.88f, Note(n), Note(n), 0.3f, 0.01f, 0.35f, 0.6f);
  return Normalised(s);
}

std::vector<float> HandsPush() {  // a heavy thump with rumble
  auto s = Buffer(0.65f);
  Tone(s, 0.0f, 0.5f, 120.0f, 45.0f, 1.0f, 0.004f, 0.15f, 0.4f);
  Noise(s, 0.0f, 0.6f, 0.08f, 0.02f, 0.6f, 0.01f, 0.2f);
  return Normalised(s, 0.85f);
}

std::vector<float> PyramidLaser() {  // a descending zap with wobble
  auto s = Buffer(0.85f);
  Tone(s, 0.0f, 0.85f, 1600.0f, 180.0f, 0.7f, 0.01f, 0.4f, 1.0f, 0.04f);
  Noise(s, 0.0f, 0.3f, 0.6f, 0.2f, 0.2f, 0.005f, 0.1f);
  return Normalised(s, 0.7f);
}

std::vector<float> MoneyEarn() {  // a coin "ching"
  auto s = Buffer(0.5f);
  Tone(s, 0.0f, 0.12f, Note(83), Note(83), 0.5f, 0.001f, 0.05f, 0.1f);
  Tone(s, 0.06f, 0.44f, Note(88), Note(88), 0.6f, 0.001f, 0.15f, 0.1f);
  return Normalised(s);
}

// 96 beats per minute, 32 beats: exactly 20 s. A pentatonic melody over a
// I-vi-IV-V pad; every note fades out inside its slot, so the loop starts
// and ends in silence.
std::vector<float> Background() {
  constexpr float beat = 60.0f / 96.0f;
  auto s = Buffer(32 * beat);
  // Melody in beats: (start, length, midi note).
  struct N {
    float at, len;
    int note;
  };
  const N melody[] = {
      {0, 1, 76},  {1, 1, 79},  {2, 2, 81},    {4, 1, 79},  {5, 1, 76},  {6, 2, 74},  {8, 1, 72},
      {9, 1, 74},  {10, 1, 76}, {11, 1, 79},   {12, 3, 76}, {16, 1, 77}, {17, 1, 81}, {18, 2, 84},
      {20, 1, 81}, {21, 1, 79}, {22, 2, 77},   {24, 1, 79}, {25, 1, 83}, {26, 1, 81}, {27, 1, 79},
      {28, 1.5f, 74}, {29.5f, 1.5f, 72},
  };
  for (const N& n : melody)
    Tone(s, n.at * beat, n.len * beat * 0.95f, Note(n.note), Note(n.note), 0.35f, 0.02f, 0.45f, 0.35f);
  // Pad: one chord per two bars (8 beats): C, Am, F, G.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int c = 0; c < 4; ++c)
    for (int n : chords[c]) Tone(s, static_cast<float>(c) * 8 * beat, 8 * beat * 0.97f, Note(n), Note(n), 0.12f, 0.6f, 3.0f);
  // A soft bass on every other beat.
  const int roots[4] = {48, 45, 41, 43};
  for (int b = 0; b < 32; b += 2) Tone(s, static_cast<float>(b) * beat, beat * 0.9f, Note(roots[b / 8]), Note(roots[b / 8]), 0.2f, 0.01f, 0.25f);
  return Normalised(s, 0.6f);
}

struct Recipe {
  const char* name;
  std::vector<float> (*build)();
};

constexpr Recipe kRecipes[] = {
    {"MergeCube", &MergeCube},       {"ThrowCube", &ThrowCube},     {"CardOffer", &CardOffer},
    {"CardSelect", &CardSelect},     {"CubesToPyramid", &CubesToPyramid}, {"TaskCompleted", &TaskCompleted},
    {"HandsPush", &HandsPush},       {"PyramidLaser", &PyramidLaser}, {"MoneyEarn", &MoneyEarn},
    {"bg", &Background},
};

}  // namespace

AudioClipPtr SoundGenerator::Generate(std::string_view name) {
  // Synthesis is the slow part of start-up (the music is 20 s of samples);
  // clips are immutable, so every caller shares the one made first.
  static std::vector<std::pair<std::string, AudioClipPtr>> made;
  for (const auto& [n, clip] : made)
    if (n == name) return clip;
  for (const Recipe& r : kRecipes) {
    if (name != r.name) continue;
    AudioClipPtr clip = std::make_shared<AudioClip>(std::string(name), r.build());
    made.emplace_back(std::string(name), clip);
    return clip;
  }
  return nullptr;
}

const std::vector<std::string>& SoundGenerator::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Recipe& r : kRecipes) n.emplace_back(r.name);
    return n;
  }();
  return names;
}

}  // namespace engine
