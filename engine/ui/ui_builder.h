#pragma once
// Appends a UI element's triangles to the frame's DrawList2D, mapping the
// element's local points to the screen through its UiFrame. Graphics use it in
// Graphic::Build; nothing here allocates once the list has capacity.

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/font.h"
#include "engine/ui/ui_frame.h"

namespace engine::ui {

class UiBuilder {
 public:
  // `fontTexture` gives the texture id of a font's atlas (uploading it first).
  using FontTextureFn = TextureId (*)(void* context, const FontAtlas& font);
  UiBuilder(DrawList2D& list, FontTextureFn fontTexture = nullptr, void* context = nullptr)
      : list_(list), fontTexture_(fontTexture), context_(context) {}

  void SetFrame(const UiFrame& frame) { frame_ = frame; }
  const UiFrame& frame() const { return frame_; }
  DrawList2D& list() { return list_; }

  // A quad of the element's local rectangle [min, max]; uv at min is the
  // texture point at (min.x, max.y) (top-left), as DrawList2D::AddQuad.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
               TextureId texture);
  // Triangles (center, points[i], points[i + 1]) with their own uvs.
  void AddFan(glm::vec2 center, glm::vec2 centerUv, const glm::vec2* points, const glm::vec2* uvs, int count,
              glm::vec4 color, TextureId texture);
  // Text lines: pen start on the baseline in local units.
  void AddText(const FontAtlas& font, std::string_view utf8, glm::vec2 baselineLeft, float size, glm::vec4 color);

  TextureId FontTexture(const FontAtlas& font) {
    return fontTexture_ ? fontTexture_(context_, font) : kWhiteTexture;
  }

 private:
  std::uint32_t Vertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color);

  DrawList2D& list_;
  FontTextureFn fontTexture_;
  void* context_;
  UiFrame frame_;
};

}  // namespace engine::ui
