/*
 * Breaks a label's string into byte ranges, places them in a rectangle and emits each one through
 * UiBuilder. Build and PreferredSize both take their ranges from Lines, which keeps a single
 * layout in mutable members, so while wrapping is on a call with another width replaces it. The
 * ranges index text_ and fit only the string they were computed from.
 */
#include "engine/ui/text.h"

#include <bit>
#include <cstring>

namespace engine::ui {

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text.begin(), text.end());  // keeps capacity
  ++textVersion_;
  NoteChange();
}

// A font that was set wins, and bold_ then has no effect.
const FontAtlas& Text::font() const {
  if (font_) return *font_;
  return bold_ ? DefaultFont() : RegularFont();
}

const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Text::Lines(float width) const {
  const FontAtlas& f = font();
  // One key for everything the breaks depend on.
  std::uint64_t key = textVersion_ * 1000003u;
  key ^= std::bit_cast<std::uint32_t>(fontSize_) * 0x9E3779B1u;
  // With wrapping off, -1 stands in for the width, so resizing the rectangle keeps the cached
  // breaks.
  key ^= static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(wrap_ ? width : -1.0f)) << 32;
  key ^= reinterpret_cast<std::uintptr_t>(&f) * 31u;
  // Even an empty string yields the range (0, 0), so an empty lines_ means nothing was laid out
  // yet.
  if (key == layoutKey_ && !lines_.empty()) return lines_;
  layoutKey_ = key;
  lines_.clear();
  const std::string_view s(text_);
  const auto n = static_cast<std::uint32_t>(s.size());
  std::uint32_t lineStart = 0;
  // `<=` lets a trailing newline open a last empty line: "ab\n" gives (0, 2) and (3, 3).
  while (lineStart <= n) {
    std::uint32_t hardEnd = lineStart;
    while (hardEnd < n && s[hardEnd] != '\n') ++hardEnd;
    if (!wrap_ || f.MeasureLine(s.substr(lineStart, hardEnd - lineStart), fontSize_) <= width) {
      lines_.emplace_back(lineStart, hardEnd);
    } else {
      // Greedy word wrap: extend the line word by word while it fits; a single
      // word wider than the box gets a line of its own.
      std::uint32_t start = lineStart;
      // If "aa bb" fits but "aa bb cc" does not, the ranges are (0, 5) and (6, 8); the space at
      // the break belongs to neither line.
      while (start < hardEnd) {
        std::uint32_t end = start, fit = start;
        while (end < hardEnd) {
          std::uint32_t next = end;
          while (next < hardEnd && s[next] == ' ') ++next;
          while (next < hardEnd && s[next] != ' ') ++next;
          // `fit > start` accepts the first word at any width; without it, start would never
          // advance.
          if (f.MeasureLine(s.substr(start, next - start), fontSize_) > width && fit > start) break;
          fit = end = next;
        }
        lines_.emplace_back(start, fit);
        start = fit;
        while (start < hardEnd && s[start] == ' ') ++start;
      }
    }
    if (hardEnd >= n) break;
    lineStart = hardEnd + 1;
  }
  return lines_;
}

glm::vec2 Text::PreferredSize() const {
  const FontAtlas& f = font();
  const auto& lines = Lines(1e9f);
  float widest = 0;
  for (const auto& [a, b] : lines) widest = std::max(widest, f.MeasureLine(std::string_view(text_).substr(a, b - a), fontSize_));
  return {widest, static_cast<float>(lines.size()) * f.LineHeight(fontSize_)};
}

void Text::Build(UiBuilder& builder, const Rect& rect, const glm::vec4& color) const {
  if (text_.empty() || color.a <= 0.0f) return;
  const FontAtlas& f = font();
  if (!f.loaded()) return;
  const auto& lines = Lines(rect.size().x);
  const float lineHeight = f.LineHeight(fontSize_);
  const float ascent = f.Ascent(fontSize_);
  const float descent = f.Descent(fontSize_);
  // Three lines with line height 20, ascent 15 and descent 5 take 60. Centred on y = 100, top is
  // 130 and the baselines are 115, 95 and 75, as y points up.
  const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + ascent + descent;
  float top = rect.max.y;
  if (valign_ == VerticalAlign::Middle) top = rect.center().y + blockHeight * 0.5f;
  if (valign_ == VerticalAlign::Bottom) top = rect.min.y + blockHeight;
  const std::string_view s(text_);
  auto drawPass = [&](glm::vec2 offset, glm::vec4 c) {
    float baseline = top - ascent;
    for (const auto& [a, b] : lines) {
      const std::string_view line = s.substr(a, b - a);
      const float w = f.MeasureLine(line, fontSize_);
      float x = rect.min.x;
      if (align_ == TextAlign::Center) x = rect.center().x - w * 0.5f;
      if (align_ == TextAlign::Right) x = rect.max.x - w;
      builder.AddText(f, line, glm::vec2(x, baseline) + offset, fontSize_, c);
      baseline -= lineHeight;
    }
  };
  if (outlineWidth_ > 0) {
    // Scaled by the text's alpha so that the outline fades together with the fill.
    const glm::vec4 oc(outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color.a);
    const float w = outlineWidth_;
    // 0.7 is about 1/sqrt(2), which keeps the diagonal copies about w away, like the straight
    // ones.
    const glm::vec2 offsets[8] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w * 0.7f, -w * 0.7f}, {w * 0.7f, -w * 0.7f},
                                  {-w * 0.7f, w * 0.7f}, {w * 0.7f, w * 0.7f}};
    for (const glm::vec2& o : offsets) drawPass(o, oc);
  }
  // The fill goes last so that it covers the outline copies.
  drawPass(glm::vec2(0.0f), color);
}

}  // namespace engine::ui
