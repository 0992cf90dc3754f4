#pragma once
// Named sprites, authored in assets/data/sprites.json: each entry gives a
// name the game asks for and the generated sprite that shows it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Brenvo::Data {

struct Sprite {
  std::string sprite;      // name of the generated sprite
  std::string spriteName;  // the name callers look up (exact match)
};

struct Sprites {
  // The faces of the settings toggles, each switch on and off; the settings
  // panel cannot draw a toggle without them.
  static constexpr std::array<std::string_view, 8> kToggleNames{
      "VibrationsEnabled", "VibrationsDisabled", "MusicEnabled", "MusicDisabled",
      "SFXEnabled",        "SFXDisabled",        "ColorBlindEnabled", "ColorBlindDisabled"};

  std::vector<Sprite> sprites;

  // The first entry with that name, or nullptr.
  const Sprite* Find(std::string_view spriteName) const;
  // Throws engine::AssetError naming the file and the field; every name of
  // kToggleNames must be there.
  static Sprites Load(const std::string& path);
};

}  // namespace Brenvo::Data
