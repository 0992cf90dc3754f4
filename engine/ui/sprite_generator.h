#pragma once
// Draws the sprites the screens need into an atlas, so the game ships no
// image files. Shapes are antialiased signed-distance fills with outlines;
// numbers use the default bold font. Names (all sizes in pixels):
//   fruit_<apple|aubergine|corn>_<2..128>   128 x 128, the number on the fruit
//   fruit_<apple|aubergine|corn>            128 x 128, the bare fruit
//   star_filled, star_empty                 128 x 128
//   coin, gem                               96 x 96
//   vibration_on/off, music_on/off, sound_on/off   96 x 96, white with a
//                                           dark outline (tint freely); "off"
//                                           adds a red slash
//   close                                   64 x 64, white cross
//   button_rounded                          96 x 96, white, 9-slice border 40
//   panel_rounded                           128 x 128, white, 9-slice border 48
//   soft_circle                             128 x 128, white, alpha fading out
//   white_square                            8 x 8
// White sprites are meant to be tinted with the Image colour.

namespace engine::ui {

class SpriteAtlas;

class SpriteGenerator {
 public:
  // Adds every sprite above; false when the atlas ran out of room (the sprites
  // that fitted are there).
  static bool Generate(SpriteAtlas& atlas);
};

}  // namespace engine::ui
