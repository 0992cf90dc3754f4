#pragma once
// A font baked into an RGBA atlas (white, coverage in alpha) on the CPU, so it
// works headless. Covers ASCII, Latin-1 (including "×") and a few typographic
// extras; unknown characters draw as '?'.
//
// Sizes: `size` is the font's pixel height (ascent minus descent) in whatever
// unit the caller draws in: logical pixels for the UI, world units for labels.
// Positions use y up: a glyph's quad is given relative to the pen on the
// baseline.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image.h"

namespace engine {

struct GlyphInfo {
  float advance = 0;          // pen advance for size 1
  glm::vec2 quadMin{0.0f};    // bottom-left of the quad from the pen, for size 1
  glm::vec2 quadMax{0.0f};    // top-right of the quad from the pen, for size 1
  glm::vec2 uvMin{0.0f};      // atlas uv of the quad's top-left corner ((0,0) = atlas top-left)
  glm::vec2 uvMax{0.0f};      // atlas uv of the quad's bottom-right corner
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Bakes the font at `bakePixelHeight` pixels (the atlas resolution; drawing
  // at other sizes scales the glyphs). Returns false and logs a warning when the
  // file cannot be read or is not a font; the atlas stays empty then.
  bool Load(const std::string& ttfPath, float bakePixelHeight);
  bool loaded() const { return !glyphs_.empty(); }

  const Image& atlas() const { return atlas_; }
  // Bumped by each successful Load, so backends know to re-upload the atlas.
  std::uint32_t version() const { return version_; }

  // Distance between baselines of consecutive lines.
  float LineHeight(float size) const { return lineHeight_ * size; }
  // Height above / below the baseline (descent is positive, downwards).
  float Ascent(float size) const { return ascent_ * size; }
  float Descent(float size) const { return descent_ * size; }

  // False when the character is not in the atlas (nothing is filled in).
  bool Glyph(char32_t codepoint, GlyphInfo& out) const;
  // Like Glyph, but falls back to '?'; false only when the font is not loaded.
  bool GlyphOrFallback(char32_t codepoint, GlyphInfo& out) const;
  // Extra advance between two characters (negative pulls them together), size 1.
  float Kerning(char32_t left, char32_t right) const;

  // Width of the widest line and height of all lines (line count times line
  // height); "\n" starts a new line.
  glm::vec2 MeasureText(std::string_view utf8, float size) const;
  // Width of one line (the text up to its first "\n").
  float MeasureLine(std::string_view utf8, float size) const;

  // Appends one quad per visible glyph. `baselineLeft` is the pen start of the
  // first line in logical pixels (origin bottom-left, y up); each "\n" moves
  // the pen one line height down. Allocates nothing once `list` has capacity.
  void AppendText(DrawList2D& list, std::string_view utf8, glm::vec2 baselineLeft, float size, glm::vec4 color,
                  TextureId atlasTexture) const;

  // Decodes one UTF-8 character at `i` and advances `i`; malformed bytes read
  // as U+FFFD one byte at a time.
  static char32_t DecodeUtf8(std::string_view text, std::size_t& i);

 private:
  struct Entry {
    char32_t codepoint;
    GlyphInfo info;
    int fontGlyphIndex;
  };
  const Entry* Find(char32_t codepoint) const;

  struct FontData;  // the font file and its parser state, kept for kerning

  Image atlas_;
  std::vector<Entry> glyphs_;  // sorted by codepoint
  std::unique_ptr<FontData> data_;
  float lineHeight_ = 0, ascent_ = 0, descent_ = 0;
  float kernScale_ = 0;  // font units to size-1 units
  std::uint32_t version_ = 0;
};

// Bold sans-serif font (labels, buttons), baked at 64 px on first use.
// Returns an empty atlas (with a logged warning) when the font file is missing.
FontAtlas& DefaultFont();
// Regular weight of the same family.
FontAtlas& RegularFont();

}  // namespace engine
