#pragma once
// The game's sounds, as recipes for the engine's sound generator. The clip
// names are what assets/data/sounds.json refers to.
//
// Effects: "MergeCube", "ThrowCube", "CardOffer", "CardSelect",
// "CubesToPyramid", "TaskCompleted", "HandsPush", "PyramidLaser",
// "MoneyEarn". Music: "bg", a 20 s melody that loops seamlessly (it starts
// and ends in silence, on the beat).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_generator.h"

namespace engine {
class DiskCache;
}

namespace Brenvo::Data {

class SoundLibrary {
 public:
  // Every recipe, effects first, then "bg".
  static const std::vector<engine::SoundRecipe>& Recipes();
  // nullptr for a name with no recipe.
  static const engine::SoundRecipe* Find(std::string_view name);
  // The clip of that name, or nullptr. Each clip is synthesised once per
  // process and then shared (clips are immutable; the music alone is 20 s of
  // samples).
  static engine::AudioClipPtr Clip(std::string_view name);
  // Where clips made from now on keep their samples between runs (the host
  // sets it before any clip is made; none by default).
  static void UseDiskCache(std::shared_ptr<const engine::DiskCache> cache);
  // Every name Clip knows, in the order of Recipes().
  static const std::vector<std::string>& Names();
};

}  // namespace Brenvo::Data
