/*
 * Turns a list of points into camera-facing quads. SideAt gives a point its half-width offset
 * across the strip, and AppendRibbon joins neighbouring points with these offsets, handing each
 * one on to the next quad so that both share an edge and bends show no gap.
 */
#include "engine/render/ribbon.h"

namespace engine {
namespace {
glm::vec3 SideAt(const RibbonPoint* p, std::size_t n, std::size_t i, const ViewInfo& view) {
  // The direction spans both neighbours, or one at the ends: with n = 3, i = 1 uses points 0 and
  // 2, i = 0 uses 0 and 1.
  const glm::vec3 a = p[i > 0 ? i - 1 : 0].position;
  const glm::vec3 b = p[i + 1 < n ? i + 1 : n - 1].position;
  glm::vec3 tangent = b - a;
  const float len = glm::length(tangent);
  tangent = len > 1e-6f ? tangent / len : view.right;
  glm::vec3 toCamera = view.position - p[i].position;
  // With the camera on the point itself the cross product would vanish, so the view direction
  // stands in.
  if (glm::dot(toCamera, toCamera) < 1e-10f) toCamera = -view.forward;
  glm::vec3 side = glm::cross(tangent, toCamera);
  const float sl = glm::length(side);
  // Looking straight along the strip: any side will do.
  side = sl > 1e-6f ? side / sl : view.up;
  return side * (0.5f * p[i].width);
}
}  // namespace

void AppendRibbon(const RibbonPoint* points, std::size_t count, const ViewInfo& view, std::vector<WorldVertex>& out) {
  if (count < 2) return;
  // For 3 points inv is 0.5, giving u 0..0.5 and 0.5..1; the early return keeps the divisor above
  // zero.
  const float inv = 1.0f / static_cast<float>(count - 1);
  glm::vec3 prevSide = SideAt(points, count, 0, view);
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const glm::vec3 nextSide = SideAt(points, count, i + 1, view);
    const RibbonPoint& a = points[i];
    const RibbonPoint& b = points[i + 1];
    const float u0 = static_cast<float>(i) * inv, u1 = static_cast<float>(i + 1) * inv;
    out.push_back({a.position + prevSide, {u0, 0}, a.color});
    out.push_back({b.position + nextSide, {u1, 0}, b.color});
    out.push_back({b.position - nextSide, {u1, 1}, b.color});
    out.push_back({a.position - prevSide, {u0, 1}, a.color});
    prevSide = nextSide;
  }
}

}  // namespace engine
