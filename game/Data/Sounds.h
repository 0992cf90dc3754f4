#pragma once
// The named sound table, authored in assets/data/sounds.json. Clips are made
// by the engine's sound generator from each entry's clip name.
#include <string>
#include <vector>

namespace Brenvo::Data {

enum class SoundType { Sfx = 0, Music = 1 };

struct Audio {
  std::string clip;       // name of the generated clip
  std::string soundName;  // the key callers pass to Play (exact match)
  SoundType soundType = SoundType::Sfx;
  float volume = 1.0f;    // 0..1
};

struct Sounds {
  std::vector<Audio> audios;
  // The first entry with that name, or nullptr.
  const Audio* Find(std::string_view name) const;
  // Throws engine::AssetError naming the file and field; "bg" must exist.
  static Sounds Load(const std::string& path);
};

}  // namespace Brenvo::Data
