#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/mesh_shapes.h"
#include "engine/render/rounded_box.h"

using engine::RoundedBox;

namespace {

// The true surface, written apart from the class: points within r of the inner box.
float Sdf(glm::vec3 p, glm::vec3 h, float r) {
  const glm::vec3 q = glm::abs(p) - (h - glm::vec3(r));
  return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - r;
}

glm::vec3 Gradient(glm::vec3 p, glm::vec3 h, float r) {
  const float e = 1e-4f * r;
  const glm::vec3 g{Sdf(p + glm::vec3(e, 0, 0), h, r) - Sdf(p - glm::vec3(e, 0, 0), h, r),
                    Sdf(p + glm::vec3(0, e, 0), h, r) - Sdf(p - glm::vec3(0, e, 0), h, r),
                    Sdf(p + glm::vec3(0, 0, e), h, r) - Sdf(p - glm::vec3(0, 0, e), h, r)};
  return glm::normalize(g);
}

// The first t in [from, to] where the ray is clearly inside (deeper than a
// hundredth of `r`), by steps short enough that no such dip is jumped; -1
// when there is none. Only the stretch within the bounds is walked.
float FirstClearlyInside(glm::vec3 o, glm::vec3 d, float from, float to, glm::vec3 h, float r) {
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    const float a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    from = std::max(from, std::min(a, b));
    to = std::min(to, std::max(a, b));
  }
  const float step = 0.05f * r / glm::length(d);
  for (float t = std::max(from, 0.0f); t <= to; t += step)
    if (Sdf(o + t * d, h, r) < -0.01f * r) return t;
  return -1;
}

}  // namespace

TEST(RoundedBox, RaysMeetFacesEdgesAndCornersWhereWorkedOut) {
  // Half extents (1, 0.5, 0.25), radius 0.2: the inner box is (0.8, 0.3, 0.05).
  const RoundedBox box({1, 0.5f, 0.25f}, 0.2f);
  // Half extents (1, 0.5, 0.5), radius 0.4: the inner box is (0.6, 0.1, 0.1).
  const RoundedBox fat({1, 0.5f, 0.5f}, 0.4f);
  const float s2 = std::sqrt(0.02f), s3 = std::sqrt(0.03f), h2 = std::sqrt(0.5f);
  struct Case {
    const char* name;
    const RoundedBox& box;
    glm::vec3 origin, direction;
    bool hit;
    float t;
    glm::vec3 normal;
  } cases[] = {
      {"flat face", box, {0.2f, 0.1f, -5}, {0, 0, 1}, true, 4.75f, {0, 0, -1}},
      {"flat face, long direction", box, {0.2f, 0.1f, -5}, {0, 0, 2}, true, 2.375f, {0, 0, -1}},
      {"edge along x", box, {0, 5, -0.15f}, {0, -1, 0}, true, 5 - (0.3f + s3), {0, s3 / 0.2f, -0.5f}},
      {"corner", box, {0.9f, 0.4f, -5}, {0, 0, 1}, true, 5 - (0.05f + s2), {0.5f, 0.5f, -s2 / 0.2f}},
      {"corner, from the bounding box's face", box, {0.9f, 0.4f, -0.25f}, {0, 0, 1}, true, 0.2f - s2, {0.5f, 0.5f, -s2 / 0.2f}},
      {"corner cusp: inside the bounds, outside the shape", box, {0.95f, 0.45f, -5}, {0, 0, 1}, false, 0, {}},
      {"along an edge inside its cusp", box, {5, 0.45f, -0.2f}, {-1, 0, 0}, false, 0, {}},
      {"along an edge, meets the corner", box, {5, 0.4f, -0.15f}, {-1, 0, 0}, true, 5 - (0.8f + s2), {s2 / 0.2f, 0.5f, -0.5f}},
      {"pointing away", box, {0, 0, -5}, {0, 0, -1}, false, 0, {}},
      {"passing beside", box, {1.3f, 0, -5}, {0, 0, 1}, false, 0, {}},
      // In over the +x end, along the cusp of an edge all its length, then
      // into the corner at the edge's far end.
      {"along an edge's cusp into its far corner", fat, {1, 0.1f + 0.561f * h2, 0.1f + 0.561f * h2},
       {-1, -0.1f * h2, -0.1f * h2}, true, 1.6117162f, {-0.0292906f, 0.7068034f, 0.7068034f}},
  };
  for (const Case& c : cases) {
    const RoundedBox::Hit hit = c.box.Intersect(c.origin, c.direction);
    ASSERT_EQ(hit.hit, c.hit) << c.name;
    if (!c.hit) continue;
    EXPECT_NEAR(hit.t, c.t, 1e-4f) << c.name;
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.name;
  }
}

TEST(RoundedBox, RaysAgreeWithTheSignedDistanceSurface) {
  struct Case {
    const char* name;
    glm::vec3 half;
    float radius;
  } cases[] = {
      {"cube shell", {0.04f, 0.045f, 0.03875f}, 0.0144f},
      {"thin plate, fully rounded sides", {0.5f, 0.065f, 0.015f}, 0.015f},
      {"long rail", {0.2f, 0.95f, 15.0f}, 0.2f},
      {"ball (radius = every half extent)", {0.3f, 0.3f, 0.3f}, 0.3f},
      {"sharp box", {0.5f, 0.2f, 0.1f}, 0.0f},
  };
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (const Case& c : cases) {
    const RoundedBox box(c.half, c.radius);
    const float r = std::max(c.radius, 1e-3f * glm::length(c.half));
    int hits = 0, misses = 0;
    for (int n = 0; n < 600; ++n) {
      // Aim at the border where the rounding is, a little past the bounds,
      // from all around; a third of the rays run nearly along an axis, as
      // rays that graze an edge do.
      glm::vec3 target;
      for (int i = 0; i < 3; ++i) {
        const float u = unit(rng);
        target[i] = (unit(rng) < 0 ? u : (u < 0 ? -1.0f : 1.0f) * (1 - std::abs(u) * 0.3f) * 1.05f) * c.half[i];
      }
      glm::vec3 dir = glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng)));
      if (n % 3 == 0) {
        glm::vec3 axis(0.0f);
        axis[n / 3 % 3] = unit(rng) < 0 ? -1.0f : 1.0f;
        dir = glm::normalize(axis + 0.05f * dir);
      }
      const glm::vec3 origin = target - dir * (2.5f * glm::length(c.half));
      const RoundedBox::Hit hit = box.Intersect(origin, dir);
      const float end = 5.0f * glm::length(c.half);
      if (!hit.hit) {
        ++misses;
        EXPECT_LT(FirstClearlyInside(origin, dir, 0, end, c.half, r), 0) << c.name << ": ray " << n << " goes through";
        continue;
      }
      ++hits;
      const glm::vec3 p = origin + hit.t * dir;
      EXPECT_NEAR(Sdf(p, c.half, c.radius), 0.0f, 1e-4f * glm::length(c.half)) << c.name << ": ray " << n;
      if (c.radius > 0) {
        EXPECT_GT(glm::dot(hit.normal, Gradient(p, c.half, c.radius)), 0.9999f) << c.name << ": ray " << n;
      }
      EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f) << c.name;
      // Nothing of the shape lies before the hit.
      EXPECT_LT(FirstClearlyInside(origin, dir, 0, hit.t - 0.05f * r, c.half, r), 0) << c.name << ": ray " << n;
    }
    // The aim makes both outcomes common, so both branches were checked.
    EXPECT_GT(hits, 100) << c.name;
    EXPECT_GT(misses, 20) << c.name;
  }
}

TEST(RoundedBox, RoundedBoxMeshesCarryTheShapeTheirVerticesLieOn) {
  struct Case {
    glm::vec3 size;
    float radius;
    int segments;
  } cases[] = {{{0.08f, 0.09f, 0.0775f}, 0.0144f, 3}, {{1.0f, 0.13f, 0.03f}, 0.015f, 2}, {{1, 2, 2}, 0.5f, 2}};
  for (const Case& c : cases) {
    const auto mesh = engine::CreateRoundedBoxMesh(c.size, c.radius, c.segments);
    ASSERT_TRUE(mesh->roundedBox().has_value());
    const RoundedBox& shape = *mesh->roundedBox();
    EXPECT_EQ(shape.halfExtents(), c.size * 0.5f);
    for (const glm::vec3& p : mesh->positions()) ASSERT_NEAR(shape.Distance(p), 0.0f, 1e-6f);
    // Coarser levels stand for the same shape.
    ASSERT_TRUE(mesh->LevelFor(1e9f).roundedBox().has_value());
  }
  // A radius larger than the box is clamped, as the mesh clamps it.
  EXPECT_FLOAT_EQ(engine::CreateRoundedBoxMesh({0.2f, 1, 1}, 0.5f, 2)->roundedBox()->radius(), 0.1f);
  // New geometry no longer stands for the shape; plain boxes never did.
  auto mesh = engine::CreateRoundedBoxMesh({1, 1, 1}, 0.2f, 2);
  mesh->SetGeometry(mesh->positions(), {}, {}, mesh->indices());
  EXPECT_FALSE(mesh->roundedBox().has_value());
  EXPECT_FALSE(engine::CreateBoxMesh()->roundedBox().has_value());
}
