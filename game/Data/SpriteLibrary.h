#pragma once
// The game's sprites, drawn by the engine's sprite generator when a host
// starts. Names (all sizes in pixels):
//   fruit_<apple|aubergine|corn>_<2..128>   128 x 128, the number on the fruit
//   fruit_<apple|aubergine|corn>            128 x 128, the bare fruit
//   star_filled, star_empty                 128 x 128
//   coin, gem                               96 x 96
//   island_<wood|stone|gold|pumpkin>        96 x 96, the idle island's currencies
//   boost_<clear|ghost|calm|rainbow|wings>  160 x 160, the boost cards' images
//   vibration_on/off, music_on/off, sound_on/off   96 x 96, white with a
//                                           dark outline (tint freely); "off"
//                                           adds a red slash
// and the engine's basic widgets (close, button_rounded, panel_rounded,
// soft_circle, white_square).

namespace engine {
class DiskCache;
}
namespace engine::ui {
class SpriteAtlas;
}

namespace Brenvo::Data {

class SpriteLibrary {
 public:
  // Adds every sprite above; false when the atlas ran out of room (the
  // sprites that fitted are there). 1024 x 1024 is enough.
  static bool Draw(engine::ui::SpriteAtlas& atlas);
  // The same into an empty atlas, with its pixels kept in `cache` between
  // runs: a later run lays the sprites out and reads the pixels back (bit for
  // bit what painting gives) instead of painting them. A damaged entry is
  // painted again and replaced. An atlas that does not paint skips the cache.
  static bool Draw(engine::ui::SpriteAtlas& atlas, const engine::DiskCache* cache);
};

}  // namespace Brenvo::Data
