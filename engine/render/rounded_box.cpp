#include "engine/render/rounded_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

// Where the ray enters a sphere, or kNone (also when it would be behind).
float EnterSphere(glm::vec3 o, glm::vec3 d, glm::vec3 centre, float r) {
  const glm::vec3 u = o - centre;
  const float a = glm::dot(d, d), b = glm::dot(u, d), c = glm::dot(u, u) - r * r;
  const float disc = b * b - a * c;
  if (disc < 0) return kNone;
  const float t = (-b - std::sqrt(disc)) / a;
  return t >= 0 ? t : kNone;
}

// Where the ray enters the cylinder of radius r round an edge of the inner box
// (within its length, |along| <= halfLength), or kNone. `along` and `step` are
// the ray's origin and direction along the edge, `o` and `d` across it, from
// the edge's line.
float EnterEdge(float along, float step, glm::vec2 o, glm::vec2 d, float halfLength, float r) {
  const float a = glm::dot(d, d);
  if (a < 1e-20f) return kNone;  // along the edge: only its corners can be met
  const float b = glm::dot(o, d), c = glm::dot(o, o) - r * r;
  const float disc = b * b - a * c;
  if (disc < 0) return kNone;
  const float t = (-b - std::sqrt(disc)) / a;
  return t >= 0 && std::abs(along + t * step) <= halfLength ? t : kNone;
}

}  // namespace

RoundedBox::RoundedBox(glm::vec3 halfExtents, float radius)
    : half_(halfExtents), radius_(std::clamp(radius, 0.0f, std::min({halfExtents.x, halfExtents.y, halfExtents.z}))) {}

float RoundedBox::Distance(glm::vec3 p) const {
  const glm::vec3 q = glm::abs(p) - (half_ - glm::vec3(radius_));
  return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - radius_;
}

// The shape is the union of the inner box grown along each axis (three slabs),
// a cylinder along each of its twelve edges and a sphere on each of its eight
// corners. A slab is only entered through the bounding box's faces (its other
// sides lie inside cylinders), so when the ray comes in through the flat part
// of a face, that is the hit. Otherwise the ray came in over a rounded border;
// mirrored into the octant of that entry point it can only meet the three
// edges and the corner there, or, running along an edge, the corners at the
// edges' far ends.
RoundedBox::Hit RoundedBox::Intersect(glm::vec3 o, glm::vec3 d) const {
  Hit hit;
  glm::vec3 inv;
  for (int i = 0; i < 3; ++i) inv[i] = 1.0f / (std::abs(d[i]) < 1e-30f ? 1e-30f : d[i]);
  const glm::vec3 lo = (-half_ - o) * inv, hi = (half_ - o) * inv;
  const glm::vec3 enter = glm::min(lo, hi), leave = glm::max(lo, hi);
  const float tNear = std::max({enter.x, enter.y, enter.z}), tFar = std::min({leave.x, leave.y, leave.z});
  if (tNear > tFar || tFar < 0) return hit;
  const float t0 = std::max(tNear, 0.0f);
  const glm::vec3 p = o + t0 * d;
  const glm::vec3 s{p.x < 0 ? -1.0f : 1.0f, p.y < 0 ? -1.0f : 1.0f, p.z < 0 ? -1.0f : 1.0f};
  const glm::vec3 mo = o * s, md = d * s, mp = p * s;
  const glm::vec3 inner = half_ - glm::vec3(radius_);
  const int past = (mp.x > inner.x ? 1 : 0) + (mp.y > inner.y ? 1 : 0) + (mp.z > inner.z ? 1 : 0);
  if (past <= 1) {
    const int axis = enter.x >= enter.y && enter.x >= enter.z ? 0 : (enter.y >= enter.z ? 1 : 2);
    hit.hit = true;
    hit.t = t0;
    hit.normal = glm::vec3(0.0f);
    hit.normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return hit;
  }
  const float r = radius_;
  float best = EnterSphere(mo, md, inner, r);
  best = std::min(best, EnterSphere(mo, md, {-inner.x, inner.y, inner.z}, r));
  best = std::min(best, EnterSphere(mo, md, {inner.x, -inner.y, inner.z}, r));
  best = std::min(best, EnterSphere(mo, md, {inner.x, inner.y, -inner.z}, r));
  best = std::min(best, EnterEdge(mo.x, md.x, {mo.y - inner.y, mo.z - inner.z}, {md.y, md.z}, inner.x, r));
  best = std::min(best, EnterEdge(mo.y, md.y, {mo.z - inner.z, mo.x - inner.x}, {md.z, md.x}, inner.y, r));
  best = std::min(best, EnterEdge(mo.z, md.z, {mo.x - inner.x, mo.y - inner.y}, {md.x, md.y}, inner.z, r));
  if (best == kNone) return hit;
  // On the surface, the nearest point of the inner box lies straight below.
  const glm::vec3 q = mo + best * md;
  hit.hit = true;
  hit.t = best;
  hit.normal = glm::normalize(q - glm::clamp(q, -inner, inner)) * s;
  return hit;
}

}  // namespace engine
