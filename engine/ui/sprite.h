#pragma once
// A region of a texture to draw UI images with. Plain value: copying is cheap
// and a sprite never dangles (it names its texture by id).

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace engine::ui {

struct Sprite {
  TextureId texture = kWhiteTexture;
  glm::vec2 uvMin{0.0f};  // top-left corner in the texture ((0,0) = texture top-left)
  glm::vec2 uvMax{1.0f};  // bottom-right corner
  glm::vec2 size{1.0f};   // pixels
  // 9-slice borders in pixels: left, bottom, right, top (0: none).
  glm::vec4 border{0.0f};

  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
  // Texture point of a (u, v) fraction of the sprite, v = 0 at the bottom.
  glm::vec2 Uv(glm::vec2 f) const { return {glm::mix(uvMin.x, uvMax.x, f.x), glm::mix(uvMax.y, uvMin.y, f.y)}; }
};

}  // namespace engine::ui
