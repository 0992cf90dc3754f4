#pragma once
// Camera-facing strips through a list of points, shared by lines and trails.

#include <vector>

#include "engine/render/world_vertex.h"

namespace engine {

struct RibbonPoint {
  glm::vec3 position;
  float width;
  glm::vec4 color;
};

// One quad per segment; u runs 0..1 along the strip, v 0..1 across it.
void AppendRibbon(const RibbonPoint* points, std::size_t count, const ViewInfo& view, std::vector<WorldVertex>& out);

}  // namespace engine
