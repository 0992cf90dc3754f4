#include "Data/SoundLibrary.h"

#include <mutex>
#include <utility>

namespace Brenvo::Data {
namespace {

using engine::SoundGenerator;
using engine::SoundRecipe;
using engine::SoundVoice;

float Note(int midi) { return SoundGenerator::Note(midi); }

SoundRecipe MergeCube() {  // a bright double pop
  return {"MergeCube",
          0.28f,
          0.8f,
          {SoundVoice::Tone(0.0f, 0.12f, Note(72), Note(79), 0.8f, 0.003f, 0.05f, 0.3f),
           SoundVoice::Tone(0.07f, 0.2f, Note(79), Note(84), 0.7f, 0.003f, 0.06f, 0.3f)}};
}

SoundRecipe ThrowCube() {  // a short whoosh
  return {"ThrowCube",
          0.32f,
          0.7f,
          {SoundVoice::Noise(0.0f, 0.32f, 0.5f, 0.05f, 1.0f, 0.06f, 0.12f),
           SoundVoice::Tone(0.0f, 0.2f, Note(64), Note(52), 0.2f, 0.01f, 0.06f)}};
}

SoundRecipe CardOffer() {  // a rising arpeggio
  SoundRecipe r{"CardOffer", 0.62f, 0.8f, {}};
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    r.voices.push_back(SoundVoice::Tone(0.09f * static_cast<float>(i), 0.3f, Note(notes[i]), Note(notes[i]), 0.5f,
                                        0.005f, 0.12f, 0.5f));
  return r;
}

SoundRecipe CardSelect() {  // a two-note chime
  return {"CardSelect",
          0.45f,
          0.8f,
          {SoundVoice::Tone(0.0f, 0.25f, Note(79), Note(79), 0.6f, 0.002f, 0.1f, 0.2f),
           SoundVoice::Tone(0.1f, 0.35f, Note(84), Note(84), 0.6f, 0.002f, 0.12f, 0.2f)}};
}

SoundRecipe CubesToPyramid() {  // an upward sweep with sparkle
  return {"CubesToPyramid",
          0.45f,
          0.8f,
          {SoundVoice::Tone(0.0f, 0.45f, 300.0f, 900.0f, 0.6f, 0.02f, 0.2f, 0.2f),
           SoundVoice::Tone(0.25f, 0.2f, Note(91), Note(91), 0.25f, 0.002f, 0.05f)}};
}

SoundRecipe TaskCompleted() {  // a little fanfare ending on a chord
  SoundRecipe r{"TaskCompleted", 1.3f, 0.8f, {}};
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i)
    r.voices.push_back(
        SoundVoice::Tone(0.13f * static_cast<float>(i), 0.22f, Note(run[i]), Note(run[i]), 0.5f, 0.005f, 0.1f, 0.6f));
  for (int n : {72, 76, 79, 84})
    r.voices.push_back(SoundVoice::Tone(0.42f, 0.88f, Note(n), Note(n), 0.3f, 0.01f, 0.35f, 0.6f));
  return r;
}

SoundRecipe HandsPush() {  // a heavy thump with rumble
  return {"HandsPush",
          0.65f,
          0.85f,
          {SoundVoice::Tone(0.0f, 0.5f, 120.0f, 45.0f, 1.0f, 0.004f, 0.15f, 0.4f),
           SoundVoice::Noise(0.0f, 0.6f, 0.08f, 0.02f, 0.6f, 0.01f, 0.2f)}};
}

SoundRecipe PyramidLaser() {  // a descending zap with wobble
  return {"PyramidLaser",
          0.85f,
          0.7f,
          {SoundVoice::Tone(0.0f, 0.85f, 1600.0f, 180.0f, 0.7f, 0.01f, 0.4f, 1.0f, 0.04f),
           SoundVoice::Noise(0.0f, 0.3f, 0.6f, 0.2f, 0.2f, 0.005f, 0.1f)}};
}

SoundRecipe MoneyEarn() {  // a coin "ching"
  return {"MoneyEarn",
          0.5f,
          0.8f,
          {SoundVoice::Tone(0.0f, 0.12f, Note(83), Note(83), 0.5f, 0.001f, 0.05f, 0.1f),
           SoundVoice::Tone(0.06f, 0.44f, Note(88), Note(88), 0.6f, 0.001f, 0.15f, 0.1f)}};
}

// 96 beats per minute, 32 beats: exactly 20 s. A pentatonic melody over a
// I-vi-IV-V pad; every note fades out inside its slot, so the loop starts
// and ends in silence.
SoundRecipe Background() {
  constexpr float beat = 60.0f / 96.0f;
  SoundRecipe r{"bg", 32 * beat, 0.6f, {}};
  // Melody in beats: (start, length, midi note).
  struct N {
    float at, len;
    int note;
  };
  const N melody[] = {
      {0, 1, 76},  {1, 1, 79},  {2, 2, 81},  {4, 1, 79},  {5, 1, 76},  {6, 2, 74},     {8, 1, 72},        {9, 1, 74},
      {10, 1, 76}, {11, 1, 79}, {12, 3, 76}, {16, 1, 77}, {17, 1, 81}, {18, 2, 84},    {20, 1, 81},       {21, 1, 79},
      {22, 2, 77}, {24, 1, 79}, {25, 1, 83}, {26, 1, 81}, {27, 1, 79}, {28, 1.5f, 74}, {29.5f, 1.5f, 72},
  };
  for (const N& n : melody)
    r.voices.push_back(
        SoundVoice::Tone(n.at * beat, n.len * beat * 0.95f, Note(n.note), Note(n.note), 0.35f, 0.02f, 0.45f, 0.35f));
  // Pad: one chord per two bars (8 beats): C, Am, F, G.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int c = 0; c < 4; ++c)
    for (int n : chords[c])
      r.voices.push_back(
          SoundVoice::Tone(static_cast<float>(c) * 8 * beat, 8 * beat * 0.97f, Note(n), Note(n), 0.12f, 0.6f, 3.0f));
  // A soft bass on every other beat.
  const int roots[4] = {48, 45, 41, 43};
  for (int b = 0; b < 32; b += 2)
    r.voices.push_back(SoundVoice::Tone(static_cast<float>(b) * beat, beat * 0.9f, Note(roots[b / 8]),
                                        Note(roots[b / 8]), 0.2f, 0.01f, 0.25f));
  return r;
}

}  // namespace

const std::vector<SoundRecipe>& SoundLibrary::Recipes() {
  static const std::vector<SoundRecipe> recipes = {
      MergeCube(),     ThrowCube(), CardOffer(),    CardSelect(), CubesToPyramid(),
      TaskCompleted(), HandsPush(), PyramidLaser(), MoneyEarn(),  Background(),
  };
  return recipes;
}

const SoundRecipe* SoundLibrary::Find(std::string_view name) {
  for (const SoundRecipe& r : Recipes())
    if (r.name == name) return &r;
  return nullptr;
}

namespace {
// The clips are made once for every game in the process, on whichever
// thread asks first; the lock covers them and the cache they are read from.
struct MadeClips {
  std::mutex filling;
  std::shared_ptr<const engine::DiskCache> cache;
  std::vector<engine::AudioClipPtr> made;
};
MadeClips& Made() {
  static MadeClips clips;
  return clips;
}
}  // namespace

void SoundLibrary::UseDiskCache(std::shared_ptr<const engine::DiskCache> cache) {
  MadeClips& clips = Made();
  const std::lock_guard<std::mutex> lock(clips.filling);
  clips.cache = std::move(cache);
}

engine::AudioClipPtr SoundLibrary::Clip(std::string_view name) {
  const SoundRecipe* recipe = Find(name);
  if (!recipe) return nullptr;
  MadeClips& clips = Made();
  const std::lock_guard<std::mutex> lock(clips.filling);
  if (clips.made.empty()) clips.made.resize(Recipes().size());
  engine::AudioClipPtr& clip = clips.made[static_cast<std::size_t>(recipe - Recipes().data())];
  if (!clip) clip = SoundGenerator::Generate(*recipe, clips.cache);
  return clip;
}

const std::vector<std::string>& SoundLibrary::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const SoundRecipe& r : Recipes()) n.push_back(r.name);
    return n;
  }();
  return names;
}

}  // namespace Brenvo::Data
