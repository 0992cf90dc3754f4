#pragma once
// Vertices that effects and labels build on the CPU each frame (quads in world
// space), and what they need to know of the camera to face it.

#include <glm/glm.hpp>

namespace engine {

// Quads are four vertices in the order top-left, top-right, bottom-right,
// bottom-left; the backend draws (0,1,2) and (0,2,3), both sides.
struct WorldVertex {
  glm::vec3 position;
  glm::vec2 uv;     // (0,0) is the texture's top-left
  glm::vec4 color;  // straight alpha
};

struct ViewInfo {
  glm::vec3 position{0.0f};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::vec3 forward{0, 0, 1};
};

}  // namespace engine
