#pragma once
// A directional light shining along its object's forward. The renderer uses
// the first enabled one (RenderWorld::mainLight) plus the world's ambient colour.

#include <glm/glm.hpp>

#include "engine/render/render_component.h"

namespace engine {

class Light : public RenderComponent {
 public:
  Light() : RenderComponent(RenderKind::Light) {}

  const glm::vec3& color() const { return color_; }
  void SetColor(const glm::vec3& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }
  // Unit vector the light travels along (world space).
  glm::vec3 direction() const;

 private:
  glm::vec3 color_{1.0f, 0.97f, 0.92f};
  float intensity_ = 1.0f;
};

}  // namespace engine
