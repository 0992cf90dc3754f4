/*
 * Builds meshes from the shape factories and checks them as geometry: closed surfaces, outward
 * normals, bounds and the error of coarser levels. The helpers take any Mesh, so the checks run on
 * a full shape are run again on its coarsest level. The level tests sweep the size of a pixel in
 * world units, ask LevelFor for a mesh at each step, and measure how far that mesh lies from a
 * distance formula for the true surface. Fatal assertions inside a helper leave that helper only,
 * and the calling test goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/mesh_shapes.h"

using engine::Mesh;

namespace {
using Key = std::tuple<long, long, long>;
// Rounds a position to a grid of 1e-4 units, so vertices that share a place but not a normal or uv
// get one key: x = 0.15 becomes 1500. Shapes with details finer than that grid would have distinct
// vertices merged.
Key Weld(glm::vec3 p) {
  return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Every directed edge (welded by position) must be matched by exactly one
// edge running the other way: the surface is closed and consistently wound.
void ExpectClosed(const Mesh& m, const char* name) {
  // Counts directed edges. Triangle (0, 1, 2) adds 0 to 1, 1 to 2 and 2 to 0, and the neighbour
  // across the first side has to add 1 to 0. A neighbour wound the wrong way adds 0 to 1 again and
  // makes that count 2.
  std::map<std::pair<Key, Key>, int> edges;
  const auto& p = m.positions();
  const auto& idx = m.indices();
  // Without this an empty mesh would pass, having no edge to find fault with.
  ASSERT_FALSE(idx.empty()) << name;
  for (std::size_t t = 0; t < idx.size(); t += 3)
    for (int k = 0; k < 3; ++k) edges[{Weld(p[idx[t + k]]), Weld(p[idx[t + (k + 1) % 3]])}]++;
  int bad = 0;
  for (const auto& [e, n] : edges) {
    const auto back = edges.find({e.second, e.first});
    // An open edge adds one to the tally, since just its existing direction is in the map. If one
    // direction occurs twice and the other once, both entries count as bad.
    if (n != 1 || back == edges.end() || back->second != 1) ++bad;
  }
  EXPECT_EQ(bad, 0) << name << " has open or doubled edges";
}

// Normals are unit length, and each triangle faces where its normals point
// (cross(b - a, c - a) along the normal) and away from the centre.
void ExpectOutwardNormals(const Mesh& m, glm::vec3 centre, const char* name) {
  const auto& p = m.positions();
  const auto& n = m.normals();
  ASSERT_EQ(n.size(), p.size()) << name;
  for (const glm::vec3& v : n) ASSERT_NEAR(glm::length(v), 1.0f, 1e-4f) << name;
  const auto& idx = m.indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const glm::vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
    // Left unnormalised because only the sign of the products below matters. A triangle of zero
    // area gives a zero vector and fails the strict comparisons.
    const glm::vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0) << name << " triangle " << t / 3;
    // Measures from the centre to the triangle's centroid, so the centre must lie strictly behind
    // the plane of every face. A centre lying in a face's plane would give 0 and fail, which is
    // why the pyramid and the plane below pass a point other than the origin.
    ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0) << name << " triangle " << t / 3 << " faces inwards";
  }
}
}  // namespace

TEST(MeshShapes, ClosedShapesAreWatertightWithOutwardNormals) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 centre;
    // Upper corner of the bounds; shapes centred on the origin reach half their size, so box {1,
    // 2, 3} gives {0.5, 1, 1.5}.
    glm::vec3 expectedMax;
  } cases[] = {
      {"box", [] { return engine::CreateBoxMesh({1, 2, 3}); }, {0, 0, 0}, {0.5f, 1, 1.5f}},
      {"rounded box", [] { return engine::CreateRoundedBoxMesh({1, 1, 1}, 0.15f, 3); }, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {"rounded box, radius = half", [] { return engine::CreateRoundedBoxMesh({1, 2, 2}, 0.5f, 2); }, {0, 0, 0}, {0.5f, 1, 1}},
      {"sphere", [] { return engine::CreateSphereMesh(0.5f, 12, 8); }, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {"cylinder", [] { return engine::CreateCylinderMesh(0.5f, 2, 12); }, {0, 0, 0}, {0.5f, 1, 0.5f}},
      {"cone", [] { return engine::CreateConeMesh(0.5f, 1, 12); }, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {"capsule", [] { return engine::CreateCapsuleMesh(0.5f, 2, 12, 4); }, {0, 0, 0}, {0.5f, 1, 0.5f}},
      {"pyramid", [] { return engine::CreatePyramidMesh(2, 1.5f); }, {0, 0.4f, 0}, {1, 1.5f, 1}},
  };
  for (const Case& c : cases) {
    const auto mesh = c.make();
    ExpectClosed(*mesh, c.name);
    ExpectOutwardNormals(*mesh, c.centre, c.name);
    EXPECT_NEAR(mesh->boundsMax().x, c.expectedMax.x, 1e-4f) << c.name;
    EXPECT_NEAR(mesh->boundsMax().y, c.expectedMax.y, 1e-4f) << c.name;
    EXPECT_NEAR(mesh->boundsMax().z, c.expectedMax.z, 1e-4f) << c.name;
    EXPECT_EQ(mesh->uvs().size(), mesh->vertexCount()) << c.name;
  }
  // A plane is open at its rim, so it skips ExpectClosed. It has 3 x 3 squares of 2 triangles with
  // 3 indices each, 54 in all. The centre one unit below makes the inward test demand triangles
  // that face up.
  const auto plane = engine::CreatePlaneMesh({4, 4}, 3);
  EXPECT_EQ(plane->indices().size(), 3u * 3 * 2 * 3);
  ExpectOutwardNormals(*plane, {0, -1, 0}, "plane");
}

TEST(MeshShapes, SetGeometryDropsOutOfRangeTrianglesAndComputesNormals) {
  Mesh m;
  // The second triangle names vertex 7 of a three-vertex mesh and is dropped whole, leaving 3
  // indices. The normals are passed empty, so they have to come from the winding.
  m.SetGeometry({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {0, 1, 2, 0, 1, 7});
  EXPECT_EQ(m.indices().size(), 3u);
  // cross((0,1,0), (1,0,0)) = (0,0,-1)
  EXPECT_NEAR(m.normals()[0].z, -1.0f, 1e-6f);
}

namespace {

// Signed distance from the true rounded box (half extents h, edge radius r).
float RoundedBoxDistance(glm::vec3 p, glm::vec3 h, float r) {
  // How far the point lies beyond the inner box on each axis. With h = 0.5 and r = 0.15 the inner
  // box ends at 0.35, so (0.5, 0, 0) gives q = (0.15, -0.35, -0.35) and a distance of 0.15 + 0 -
  // 0.15 = 0.
  const glm::vec3 q = glm::abs(p) - (h - glm::vec3(r));
  // The length covers points outside the inner box, the min term those within it. At the centre of
  // the same box this is 0 - 0.35 - 0.15 = -0.5.
  return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - r;
}

// Farthest a triangle's corners, edge midpoints or centre stray from the true surface.
float WorstStray(const Mesh& m, glm::vec3 h, float r) {
  float worst = 0;
  const auto& p = m.positions();
  const auto& idx = m.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const glm::vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
    // A flat triangle can touch a rounding at its corners and still cut below it in between, so
    // points between the corners are measured too. These seven samples stand in for the whole
    // triangle.
    for (glm::vec3 s : {a, b, c, (a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3.0f})
      worst = std::max(worst, std::abs(RoundedBoxDistance(s, h, r)));
  }
  return worst;
}

}  // namespace

TEST(MeshShapes, RoundedBoxIsDrawnCoarserOnlyWhereTheLostDetailIsUnderAPixel) {
  struct Case {
    const char* name;
    glm::vec3 size;
    // The plate's radius is half its thickness and the rail's is half its width, so the inner box
    // has no extent on that axis and opposite roundings meet. The cube shell keeps flat faces on
    // every side.
    float radius;
    int segments;
  } cases[] = {
      {"cube shell", {0.08f, 0.09f, 0.0775f}, 0.0144f, 3},
      {"thin plate", {1.0f, 0.3f, 0.03f}, 0.015f, 2},
      {"rail", {0.4f, 1.9f, 30.0f}, 0.2f, 3},
  };
  for (const Case& c : cases) {
    const auto mesh = engine::CreateRoundedBoxMesh(c.size, c.radius, c.segments);
    // Each smaller segment count down to one gives a level: 3 segments have 2 coarser levels, 2
    // have 1, and 1 has none, as checked at the end.
    ASSERT_EQ(mesh->coarserLevelCount(), static_cast<std::size_t>(c.segments - 1)) << c.name;
    const glm::vec3 h = c.size * 0.5f;
    std::size_t previousTriangles = mesh->indices().size() + 1;
    // From a pixel far smaller than the rounding to one far larger than the box.
    for (float upp = c.radius * 1e-3f; upp < c.radius * 100.0f; upp *= 1.5f) {
      // The result is either the mesh itself or one of its coarser levels, and comparing addresses
      // tells which.
      const Mesh& level = mesh->LevelFor(upp);
      // Never more than a quarter of a pixel off the true surface (plus the
      // full mesh's own error, which is what it draws up close anyway).
      if (&level != mesh.get()) {
        // The allowance grows with the pixel: at 0.04 units per pixel a level may stray 0.01
        // units. The added 1e-6 absorbs float rounding.
        EXPECT_LE(WorstStray(level, h, c.radius), 0.25f * upp + 1e-6f) << c.name << " at " << upp << " units per pixel";
      }
      // Farther away never draws more.
      EXPECT_LE(level.indices().size(), previousTriangles) << c.name;
      previousTriangles = level.indices().size();
      // Compared exactly: a coarser level has to keep the outermost coordinates of the full mesh,
      // not merely come close to them.
      EXPECT_EQ(level.boundsMin(), mesh->boundsMin()) << c.name;
      EXPECT_EQ(level.boundsMax(), mesh->boundsMax()) << c.name;
    }
    // Up close the full mesh, far away the coarsest, which is closed like it.
    EXPECT_EQ(&mesh->LevelFor(0.0f), mesh.get()) << c.name;
    const Mesh& coarsest = mesh->LevelFor(1e9f);
    EXPECT_LT(coarsest.indices().size(), mesh->indices().size()) << c.name;
    ExpectClosed(coarsest, c.name);
    ExpectOutwardNormals(coarsest, {0, 0, 0}, c.name);
  }
  // One segment has nothing coarser.
  EXPECT_EQ(engine::CreateRoundedBoxMesh({1, 1, 1}, 0.2f, 1)->coarserLevelCount(), 0u);
}

TEST(MeshShapes, RoundShapesAreDrawnCoarserOnlyWhereTheLostDetailIsUnderAPixel) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    // Negative inside. The capsule measures from its core segment, y from -0.5 to 0.5: the tip (0,
    // 1, 0) is clamped to (0, 0.5, 0), and 0.5 - 0.5 = 0 puts it on the surface.
    std::function<float(glm::vec3)> distance;  // to the true surface
    float size;                                // of the shape, for the sweep
  } cases[] = {
      {"sphere", engine::CreateSphereMesh(0.5f, 20, 14), [](glm::vec3 p) { return glm::length(p) - 0.5f; }, 1.0f},
      {"capsule", engine::CreateCapsuleMesh(0.5f, 2.0f, 16, 6),
       [](glm::vec3 p) { return glm::length(p - glm::vec3(0, std::clamp(p.y, -0.5f, 0.5f), 0)) - 0.5f; }, 2.0f},
  };
  for (const Case& c : cases) {
    const Mesh& full = *c.mesh;
    // A shape without coarser levels would return itself throughout the sweep, and the error check
    // would never run.
    ASSERT_GT(full.coarserLevelCount(), 0u) << c.name;
    std::size_t previousTriangles = full.indices().size() + 1;
    for (float upp = c.size * 1e-4f; upp < c.size * 10.0f; upp *= 1.5f) {
      const Mesh& level = full.LevelFor(upp);
      if (&level != &full) {
        float worst = 0;
        const auto& p = level.positions();
        const auto& idx = level.indices();
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3)
          for (glm::vec3 s : {(p[idx[t]] + p[idx[t + 1]]) * 0.5f, (p[idx[t + 1]] + p[idx[t + 2]]) * 0.5f,
                              (p[idx[t]] + p[idx[t + 2]]) * 0.5f, (p[idx[t]] + p[idx[t + 1]] + p[idx[t + 2]]) / 3.0f})
            worst = std::max(worst, std::abs(c.distance(s)));
        EXPECT_LE(worst, 0.25f * upp + 1e-6f) << c.name << " at " << upp << " units per pixel";
      }
      EXPECT_LE(level.indices().size(), previousTriangles) << c.name;
      previousTriangles = level.indices().size();
    }
    EXPECT_EQ(&full.LevelFor(0.0f), &full) << c.name;
    const Mesh& coarsest = full.LevelFor(1e9f);
    EXPECT_LT(coarsest.indices().size(), full.indices().size()) << c.name;
    ExpectClosed(coarsest, c.name);
    ExpectOutwardNormals(coarsest, {0, 0, 0}, c.name);
  }
}

TEST(MeshShapes, LevelForPicksTheCoarsestLevelWhoseThresholdIsReached) {
  // Empty meshes are enough here, because the test compares only which object is returned.
  auto fine = std::make_shared<Mesh>();
  auto mid = std::make_shared<const Mesh>();
  auto coarse = std::make_shared<const Mesh>();
  // Added out of order: the thresholds decide, not the calls.
  fine->AddCoarserLevel(coarse, 4.0f);
  fine->AddCoarserLevel(mid, 1.0f);
  fine->AddCoarserLevel(nullptr, 2.0f);  // ignored
  const struct {
    float unitsPerPixel;
    const Mesh* expected;
  } cases[] = {{0.0f, fine.get()}, {0.99f, fine.get()}, {1.0f, mid.get()}, {3.9f, mid.get()}, {4.0f, coarse.get()}, {1e6f, coarse.get()}};
  // Thresholds are inclusive: 0.99 still gives the fine mesh and 1.0 the middle one. The 3.9 case
  // also shows that the null level at 2.0 left no entry, since it would otherwise be the coarsest
  // one reached.
  for (const auto& c : cases) EXPECT_EQ(&fine->LevelFor(c.unitsPerPixel), c.expected) << c.unitsPerPixel;
}
