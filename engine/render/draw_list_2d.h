#pragma once
// Screen-space triangles for the user interface, rebuilt every frame by the UI
// toolkit and drawn over the 3D scene by the renderer. Positions are pixels of
// the logical screen (1080 x 1920 by default), origin at the bottom left.
// Buffers keep their capacity between frames, so steady frames do not allocate.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace engine {

struct Vertex2D {
  glm::vec2 position;
  glm::vec2 uv;      // texture coordinates, (0,0) top-left of the texture
  glm::vec4 color;   // straight (not premultiplied) alpha, multiplied with the texture
};

struct DrawCommand2D {
  TextureId texture = kWhiteTexture;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  // Scissor rectangle in logical pixels (min, max); disabled when max <= min.
  glm::vec2 clipMin{0.0f}, clipMax{0.0f};
};

class DrawList2D {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
  }

  // Starts a new command when the texture changes.
  void SetTexture(TextureId texture) {
    if (commands_.empty() || commands_.back().texture != texture) {
      commands_.push_back(DrawCommand2D{texture, static_cast<std::uint32_t>(indices_.size()), 0});
    }
  }

  std::uint32_t AddVertex(const Vertex2D& v) {
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (commands_.empty()) SetTexture(kWhiteTexture);
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    commands_.back().indexCount += 3;
  }

  // Axis-aligned quad; uvMin is the texture point at (min.x, max.y), i.e. the
  // top-left corner on screen.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
               TextureId texture = kWhiteTexture) {
    SetTexture(texture);
    const std::uint32_t i0 = AddVertex({{min.x, max.y}, {uvMin.x, uvMin.y}, color});
    const std::uint32_t i1 = AddVertex({{max.x, max.y}, {uvMax.x, uvMin.y}, color});
    const std::uint32_t i2 = AddVertex({{max.x, min.y}, {uvMax.x, uvMax.y}, color});
    const std::uint32_t i3 = AddVertex({{min.x, min.y}, {uvMin.x, uvMax.y}, color});
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
  }

  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand2D>& commands() const { return commands_; }
  bool Empty() const { return indices_.empty(); }

 private:
  std::vector<Vertex2D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand2D> commands_;
};

}  // namespace engine
