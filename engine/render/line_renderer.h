#pragma once
// A camera-facing strip through a list of points (laser beams and the like).
// Width and colour blend from the first point to the last.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_component.h"
#include "engine/render/ribbon.h"

namespace engine {

class LineRenderer : public RenderComponent {
 public:
  LineRenderer() : RenderComponent(RenderKind::Line) { points_.reserve(8); }

  int positionCount() const { return static_cast<int>(points_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored / read as the origin.
  void SetPosition(int index, const glm::vec3& p);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(const glm::vec3* points, int count);

  // Points are world positions when true, else local to the object.
  bool useWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool world) { worldSpace_ = world; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  const glm::vec4& startColor() const { return startColor_; }
  const glm::vec4& endColor() const { return endColor_; }
  void SetColors(const glm::vec4& start, const glm::vec4& end) {
    startColor_ = start;
    endColor_ = end;
  }
  // Additive blending (glows) instead of alpha blending.
  bool additive() const { return additive_; }
  void SetAdditive(bool additive) { additive_ = additive; }

  void AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const;

 private:
  std::vector<glm::vec3> points_;
  mutable std::vector<RibbonPoint> scratch_;
  bool worldSpace_ = true;
  bool additive_ = false;
  float startWidth_ = 0.1f, endWidth_ = 0.1f;
  glm::vec4 startColor_{1.0f}, endColor_{1.0f};
};

}  // namespace engine
