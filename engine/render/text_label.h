#pragma once
// Text in the world, e.g. the numbers on a cube's faces. The text lies in the
// object's local XY plane, reading along local +X with +Y up, and reads the
// right way round to a viewer looking along the object's forward (+Z), i.e.
// standing on its -Z side. It is drawn from both sides, alpha blended, unless
// it is one-sided (a cube's face): then a camera on its +Z side skips it.
// Sizes are local units, scaled by the transform.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font.h"
#include "engine/render/render_component.h"
#include "engine/render/world_vertex.h"

namespace engine {

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

class TextLabel : public RenderComponent {
 public:
  TextLabel() : RenderComponent(RenderKind::Label) {}

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) {
    if (text_ != text) text_.assign(text.begin(), text.end());  // keeps capacity
  }
  // Straight alpha.
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  // Font pixel height (ascent minus descent) in local units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  // Where the origin sits: left edge, centre or right edge of each line...
  TextAlign alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  // ...and top of the first line, middle of the block or bottom of the last line.
  VerticalAlign verticalAlignment() const { return valign_; }
  void SetVerticalAlignment(VerticalAlign a) { valign_ = a; }

  // Null means DefaultFont(). The font must outlive the label.
  const FontAtlas& font() const { return font_ ? *font_ : DefaultFont(); }
  void SetFont(const FontAtlas* font) { font_ = font; }

  bool oneSided() const { return oneSided_; }
  void SetOneSided(bool oneSided) { oneSided_ = oneSided; }

  // Appends one quad per visible glyph in world space. Allocates nothing once
  // `out` has capacity.
  void AppendQuads(std::vector<WorldVertex>& out) const;
  // Width and height of the text block in local units.
  glm::vec2 LocalSize() const { return font().MeasureText(text_, fontSize_); }

 private:
  std::string text_;
  glm::vec4 color_{1.0f};
  float fontSize_ = 1.0f;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  const FontAtlas* font_ = nullptr;
  bool oneSided_ = false;
};

}  // namespace engine
