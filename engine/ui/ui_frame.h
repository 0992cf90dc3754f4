#pragma once
// Maps points of a UI element's local space to the logical screen (pixels,
// origin bottom-left). Screen-space canvases are an affine map; world-space
// canvases go through the world and a camera's projection.

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::ui {

struct UiFrame {
  glm::mat4 matrix{1.0f};          // local -> screen pixels, or -> world with a camera
  const Camera* camera = nullptr;  // set for world-space canvases

  // False when the point is behind the camera.
  bool ToScreen(glm::vec2 local, glm::vec2& screen) const;
  // Inverse of ToScreen on the element's plane; false when the element is
  // scaled to zero or seen edge-on.
  bool FromScreen(glm::vec2 screen, glm::vec2& local) const;
  // The frame of a child with this local transform (position, rotation, scale).
  UiFrame Child(const Transform& t) const;
  static glm::mat4 LocalMatrix(const Transform& t);
};

}  // namespace engine::ui
