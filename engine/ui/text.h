#pragma once
// A label inside the element's rectangle: size is the font's pixel height in
// canvas units; lines are aligned left/centre/right and top/middle/bottom in
// the rectangle; with wrapping, words move to the next line when they would
// cross its right edge ("\n" always breaks). Text that does not fit overflows
// the rectangle, it is not clipped. Bold uses the bold face of the default
// family. An optional outline (drawn as offset copies) keeps light text
// readable on busy backgrounds.
//
// Line breaks are computed again only when the text, size, font or width
// changes, into buffers that keep their capacity.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // Room for texts up to `bytes` long, so that setting one in play allocates nothing.
  void ReserveText(std::size_t bytes) { text_.reserve(bytes); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { Assign(fontSize_, size); }
  TextAlign alignment() const { return align_; }
  void SetAlignment(TextAlign a) { Assign(align_, a); }
  VerticalAlign verticalAlignment() const { return valign_; }
  void SetVerticalAlignment(VerticalAlign a) { Assign(valign_, a); }
  bool wrap() const { return wrap_; }
  void SetWrap(bool on) { Assign(wrap_, on); }
  bool bold() const { return bold_; }
  void SetBold(bool on) { Assign(bold_, on); }
  // Width 0 turns the outline off.
  void SetOutline(glm::vec4 color, float width) {
    Assign(outlineColor_, color);
    Assign(outlineWidth_, width);
  }
  float outlineWidth() const { return outlineWidth_; }

  // Null: the default family (bold or regular by `bold`). Must outlive the text.
  void SetFont(const FontAtlas* font) { Assign(font_, font); }
  const FontAtlas& font() const;

  // Size of the laid-out block (widest line, all lines) in canvas units.
  glm::vec2 PreferredSize() const;
  // Line ranges (byte offsets into text()) for the current rectangle width.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Lines(float width) const;

  void Build(UiBuilder& builder, const Rect& rect, const glm::vec4& color) const override;

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool bold_ = false;
  glm::vec4 outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;
  const FontAtlas* font_ = nullptr;

  // Layout cache.
  mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> lines_;
  mutable std::uint64_t layoutKey_ = 0;
  mutable std::uint64_t textVersion_ = 1;
};

}  // namespace engine::ui

template <>
struct engine::TweenColorAccess<engine::ui::Text> {
  static glm::vec4 Get(const engine::ui::Text& t) { return t.color(); }
  static void Set(engine::ui::Text& t, const glm::vec4& c) { t.SetColor(c); }
};
