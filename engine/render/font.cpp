/*
 * Bakes a TrueType file into one atlas image and lays out UTF-8 text from it as textured quads.
 * Load stores metrics for a text height of one pixel, so measuring and drawing only multiply by
 * the wanted size. Both decode the text with DecodeUtf8, look glyphs up by binary search, and add
 * kerning and advance in the same way, so a measured width matches the drawn one. The font file's
 * bytes stay in memory after baking because kerning is still read from them.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/log.h"

namespace engine {

// info points into the bytes of ttf, so ttf must not be resized or replaced while info is in use.
struct FontAtlas::FontData {
  std::vector<unsigned char> ttf;
  stbtt_fontinfo info{};
};

namespace {

// Typographic extras beyond Latin-1 that captions and prices use.
constexpr std::array<int, 14> kExtraCodepoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                                  0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605};
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// Constructor and destructor are defined here because FontData is complete only in this file, and
// deleting it needs the full type.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

// Members are assigned only after the last failure return, so a failed load leaves an earlier font
// usable.
bool FontAtlas::Load(const std::string& ttfPath, float bakePixelHeight) {
  std::ifstream in(ttfPath, std::ios::binary);
  if (!in) {
    Log::Warning("font: cannot open {}", ttfPath);
    return false;
  }
  auto data = std::make_unique<FontData>();
  data->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (data->ttf.empty() || stbtt_InitFont(&data->info, data->ttf.data(), stbtt_GetFontOffsetForIndex(data->ttf.data(), 0)) == 0) {
    Log::Warning("font: {} is not a TrueType font", ttfPath);
    return false;
  }
  // Written as a negated comparison so that NaN is raised to 4 as well; the height is later a
  // divisor.
  if (!(bakePixelHeight >= 4.0f)) bakePixelHeight = 4.0f;

  std::array<stbtt_packedchar, 95> ascii{};
  std::array<stbtt_packedchar, 96> latin1{};
  std::array<stbtt_packedchar, kExtraCodepoints.size()> extra{};
  std::array<int, kExtraCodepoints.size()> extraCodes = kExtraCodepoints;
  // Zeroed ranges have no codepoint array, which tells stb to count up from the first codepoint:
  // 32 to 126 and 160 to 255. The third range sets the array instead.
  std::array<stbtt_pack_range, 3> ranges{};
  ranges[0].font_size = bakePixelHeight;
  ranges[0].first_unicode_codepoint_in_range = 32;
  ranges[0].num_chars = static_cast<int>(ascii.size());
  ranges[0].chardata_for_range = ascii.data();
  ranges[1].font_size = bakePixelHeight;
  ranges[1].first_unicode_codepoint_in_range = 160;
  ranges[1].num_chars = static_cast<int>(latin1.size());
  ranges[1].chardata_for_range = latin1.data();
  ranges[2].font_size = bakePixelHeight;
  ranges[2].array_of_unicode_codepoints = extraCodes.data();
  ranges[2].num_chars = static_cast<int>(extraCodes.size());
  ranges[2].chardata_for_range = extra.data();

  // Grow the atlas until every glyph fits.
  std::vector<unsigned char> alpha;
  int w = 256, h = 256;
  bool packed = false;
  for (int attempt = 0; attempt < 8 && !packed; ++attempt) {
    // Each attempt starts from a blank bitmap of the new size, since a failed pack may have drawn
    // some glyphs already.
    alpha.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_pack_context pc;
    if (stbtt_PackBegin(&pc, alpha.data(), w, h, 0, 2, nullptr) == 0) break;
    packed = stbtt_PackFontRanges(&pc, data->ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&pc);
    // Doubles the shorter side, the width on a tie: 256 x 256, 512 x 256, 512 x 512, and so on.
    // The eighth and last attempt is 4096 x 2048.
    if (!packed) (w <= h ? w : h) *= 2;
  }
  if (!packed) {
    Log::Warning("font: {} does not fit an atlas at {} px", ttfPath, bakePixelHeight);
    return false;
  }

  // White pixels with the glyph's coverage as alpha, so the vertex colour alone tints the text.
  atlas_ = Image(w, h);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    std::uint8_t* px = atlas_.rgba.data() + i * 4;
    px[0] = px[1] = px[2] = 255;
    px[3] = alpha[i];
  }

  // Baked at 64 pixels, an advance of 32 is stored as 0.5 and becomes 20 pixels in text of size
  // 40.
  const float inv = 1.0f / bakePixelHeight;
  glyphs_.clear();
  auto add = [&](int codepoint, const stbtt_packedchar& pc) {
    Entry e{};
    e.codepoint = static_cast<char32_t>(codepoint);
    e.fontGlyphIndex = stbtt_FindGlyphIndex(&data->info, codepoint);
    // Glyph index 0 is the font's missing-glyph box. The space is kept regardless, as its advance
    // is needed between words.
    if (e.fontGlyphIndex == 0 && codepoint != 32) return;  // the font lacks it: leave it to the fallback
    e.info.advance = pc.xadvance * inv;
    // stb gives y down from the baseline; we keep y up.
    e.info.quadMin = {pc.xoff * inv, -pc.yoff2 * inv};
    // The y offsets swap as well as change sign: at 64 pixels, yoff -48 and yoff2 0 give a quad
    // from 0 up to 0.75.
    e.info.quadMax = {pc.xoff2 * inv, -pc.yoff * inv};
    e.info.uvMin = {static_cast<float>(pc.x0) / w, static_cast<float>(pc.y0) / h};
    e.info.uvMax = {static_cast<float>(pc.x1) / w, static_cast<float>(pc.y1) / h};
    glyphs_.push_back(e);
  };
  for (int i = 0; i < static_cast<int>(ascii.size()); ++i) add(32 + i, ascii[i]);
  for (int i = 0; i < static_cast<int>(latin1.size()); ++i) add(160 + i, latin1[i]);
  for (std::size_t i = 0; i < extra.size(); ++i) add(extraCodes[i], extra[i]);
  // Find searches by halves and relies on this order.
  std::sort(glyphs_.begin(), glyphs_.end(), [](const Entry& a, const Entry& b) { return a.codepoint < b.codepoint; });

  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &lineGap);
  kernScale_ = stbtt_ScaleForPixelHeight(&data->info, 1.0f);
  ascent_ = static_cast<float>(ascent) * kernScale_;
  // stb reports the descent as negative below the baseline; it is stored here as a positive
  // distance.
  descent_ = static_cast<float>(-descent) * kernScale_;
  lineHeight_ = static_cast<float>(ascent - descent + lineGap) * kernScale_;
  // Moving the pointer leaves FontData at its address, so info still points at the right bytes.
  data_ = std::move(data);
  ++version_;
  return true;
}

const FontAtlas::Entry* FontAtlas::Find(char32_t codepoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                             [](const Entry& e, char32_t c) { return e.codepoint < c; });
  return it != glyphs_.end() && it->codepoint == codepoint ? &*it : nullptr;
}

bool FontAtlas::Glyph(char32_t codepoint, GlyphInfo& out) const {
  const Entry* e = Find(codepoint);
  if (!e) return false;
  out = e->info;
  return true;
}

// kReplacement is not among the baked codepoints, so malformed bytes are drawn as a question mark
// too. False means that the font has no question mark either.
bool FontAtlas::GlyphOrFallback(char32_t codepoint, GlyphInfo& out) const {
  return Glyph(codepoint, out) || Glyph(U'?', out);
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  if (!data_) return 0;
  const Entry* a = Find(left);
  const Entry* b = Find(right);
  // A character drawn by the fallback has no entry of its own, so it gets no kerning on either
  // side.
  if (!a || !b) return 0;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&data_->info, a->fontGlyphIndex, b->fontGlyphIndex)) * kernScale_;
}

// Needs i < s.size(). It moves i forward by at least one byte, whatever the input, so the loops
// over a text always end.
char32_t FontAtlas::DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extraBytes = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extraBytes = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extraBytes = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extraBytes = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  // The last byte needed is at i + extraBytes. For a three-byte character at 0, a size of 3 passes
  // and a size of 2 is truncated.
  if (i + static_cast<std::size_t>(extraBytes) >= s.size()) {  // truncated sequence
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extraBytes; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Skips only the lead byte, so a valid character that starts inside the broken sequence is
      // still decoded.
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
    // sign.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<std::size_t>(extraBytes) + 1;
  return cp;
}

float FontAtlas::MeasureLine(std::string_view utf8, float size) const {
  float width = 0;
  char32_t prev = 0;
  GlyphInfo g;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    if (cp == U'\n') break;
    if (!GlyphOrFallback(cp, g)) continue;
    if (prev) width += Kerning(prev, cp);
    width += g.advance;
    prev = cp;
  }
  return width * size;
}

// A trailing newline counts as a further, empty line, so "a\n" is two lines high; an empty text
// has no height at all.
glm::vec2 FontAtlas::MeasureText(std::string_view utf8, float size) const {
  if (utf8.empty()) return {0.0f, 0.0f};
  float widest = 0;
  int lines = 1;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = utf8.find('\n', start);
    widest = std::max(widest, MeasureLine(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), size));
    if (end == std::string_view::npos) break;
    start = end + 1;
    ++lines;
  }
  return {widest, static_cast<float>(lines) * LineHeight(size)};
}

void FontAtlas::AppendText(DrawList2D& list, std::string_view utf8, glm::vec2 baselineLeft, float size, glm::vec4 color,
                           TextureId atlasTexture) const {
  glm::vec2 pen = baselineLeft;
  char32_t prev = 0;
  GlyphInfo g;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, i);
    if (cp == U'\n') {
      // y points up, so the next line is at a smaller y. Clearing prev stops kerning across the
      // line break.
      pen = {baselineLeft.x, pen.y - LineHeight(size)};
      prev = 0;
      continue;
    }
    if (!GlyphOrFallback(cp, g)) continue;
    if (prev) pen.x += Kerning(prev, cp) * size;
    prev = cp;
    // Glyphs without an area, such as the space, add no quad but still move the pen below.
    if (g.quadMax.x > g.quadMin.x && g.quadMax.y > g.quadMin.y) {
      list.AddQuad(pen + g.quadMin * size, pen + g.quadMax * size, g.uvMin, g.uvMax, color, atlasTexture);
    }
    pen.x += g.advance * size;
  }
}

namespace {
// Baked by the first caller. A static is made once even when games on several
// threads ask at the same moment (the others wait for it); after that they
// only read it.
struct BakedFont {
  FontAtlas atlas;
  explicit BakedFont(const char* file) {
    const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + file;
    // After a failed load the atlas has no glyphs, so text measures zero wide and adds no quads.
    if (!atlas.Load(path, 64.0f)) Log::Warning("font: text will not be drawn ({} missing)", path);
  }
};
}  // namespace

FontAtlas& DefaultFont() {
  static BakedFont font("DejaVuSans-Bold.ttf");
  return font.atlas;
}

FontAtlas& RegularFont() {
  static BakedFont font("DejaVuSans.ttf");
  return font.atlas;
}

}  // namespace engine
