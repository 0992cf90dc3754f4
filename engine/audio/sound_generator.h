#pragma once
// Synthesises the game's sounds, so no recorded assets are needed. Every clip
// is built from fixed recipes (no randomness beyond a fixed-seed noise), so
// the same name always gives the same samples.
//
// Effects: "MergeCube", "ThrowCube", "CardOffer", "CardSelect",
// "CubesToPyramid", "TaskCompleted", "HandsPush", "PyramidLaser",
// "MoneyEarn". Music: "bg", a 20 s melody that loops seamlessly (it starts
// and ends in silence, on the beat).

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundGenerator {
 public:
  // nullptr for a name it has no recipe for. Each clip is made once and then
  // shared (clips are immutable).
  static AudioClipPtr Generate(std::string_view name);
  // Every name Generate knows, effects first, then "bg".
  static const std::vector<std::string>& Names();
};

}  // namespace engine
