#pragma once
// The exact shape a rounded-box mesh stands for: the points within `radius`
// of an inner box whose half extents are `halfExtents - radius`, centred on
// the origin of the mesh. The GL backend finds this surface per pixel (a ray
// against it) instead of drawing the mesh's many thin edge triangles; its
// shader repeats Intersect step for step, so the two must change together.

#include <glm/glm.hpp>

namespace engine {

class RoundedBox {
 public:
  RoundedBox() = default;
  // `radius` is clamped to [0, smallest half extent].
  RoundedBox(glm::vec3 halfExtents, float radius);

  glm::vec3 halfExtents() const { return half_; }
  float radius() const { return radius_; }

  // Signed distance from `p` to the surface: negative inside.
  float Distance(glm::vec3 p) const;

  struct Hit {
    bool hit = false;
    float t = 0;        // along `direction`, in its units (origin + t * direction)
    glm::vec3 normal{}; // outward, unit length
  };
  // The first point where the ray from `origin` along `direction` (any
  // non-zero length) enters the surface, at t >= 0. A ray that starts inside
  // hits at the bounding box's entry point or at the origin.
  Hit Intersect(glm::vec3 origin, glm::vec3 direction) const;

 private:
  glm::vec3 half_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace engine
