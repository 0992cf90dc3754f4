/*
 * Builds meshes for basic solids by filling a Builder with vertices and triangles and passing them
 * to Mesh::SetGeometry. Shapes are assembled from face grids, rings and caps, and the Builder
 * settles the winding from the vertex normals. Rounded boxes, spheres and capsules are built again
 * with fewer steps, measured against the exact surface and attached as coarser levels with a
 * matching threshold. The Create functions clamp step counts first, because the helpers divide by
 * them.
 */
#include "engine/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/rounded_box.h"

namespace engine {
namespace {

constexpr float kPi = glm::pi<float>();

// Gathers one mesh's parallel vertex arrays and its indices. Vertex returns the index that the
// triangle calls take, so vertices must be added before the triangles that use them.
struct Builder {
  std::vector<glm::vec3> p, n;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> idx;

  std::uint32_t Vertex(glm::vec3 pos, glm::vec3 normal, glm::vec2 t) {
    p.push_back(pos);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<std::uint32_t>(p.size() - 1);
  }
  // Orders the triangle so that it faces along its vertices' normals; skips
  // triangles with no area (poles, tips).
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The squared length of the cross product is four times the squared area. Legs of 0.001 at a
    // right angle give 1e-12 and stay; legs of 0.0001 give 1e-16 and are skipped.
    const glm::vec3 cr = glm::cross(p[b] - p[a], p[c] - p[a]);
    if (glm::dot(cr, cr) < 1e-14f) return;
    // Callers may pass corners in either order, but their normals must point roughly outward,
    // since the sum of the three decides the winding.
    if (glm::dot(cr, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    idx.insert(idx.end(), {a, b, c});
  }
  // The corners must run around the outline, because the quad is split along a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<Mesh> Finish() {
    auto mesh = std::make_shared<Mesh>();
    // Moves the arrays out, so a Builder makes one mesh.
    mesh->SetGeometry(std::move(p), std::move(n), std::move(uv), std::move(idx));
    return mesh;
  }
};

// A grid on each of the six faces of a box with half extents h; `map` turns a
// point of the box surface into a (position, normal) pair. `ticks` are the
// grid coordinates in [-1, 1] along each face axis.
template <class Map>
void BoxFaces(Builder& b, glm::vec3 h, const std::vector<float>& ticks, Map map) {
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 nrm = axes[axis] * sign;
      // The face's own axis is followed by the other two in cyclic order: for y they are z and x.
      const glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      // Each face starts its own block of vertices, so neighbouring faces can differ in normal and
      // uv along a shared edge.
      const std::uint32_t base = static_cast<std::uint32_t>(b.p.size());
      const int count = static_cast<int>(ticks.size());
      for (int j = 0; j < count; ++j) {
        for (int i = 0; i < count; ++i) {
          // Scaling comes last, so ticks stay in [-1, 1] for any box: on the +x face with h = (2,
          // 1, 1), ticks -1 and 1 give (2, -1, 1).
          const glm::vec3 onBox = (nrm + u * ticks[static_cast<std::size_t>(i)] + v * ticks[static_cast<std::size_t>(j)]) * h;
          glm::vec3 pos, normal;
          map(onBox, nrm, pos, normal);
          // v is flipped because uv (0,0) is the texture's top-left: tick -1 gets v = 1.
          b.Vertex(pos, normal, {(ticks[static_cast<std::size_t>(i)] + 1) * 0.5f, 1 - (ticks[static_cast<std::size_t>(j)] + 1) * 0.5f});
        }
      }
      for (int j = 0; j + 1 < count; ++j)
        for (int i = 0; i + 1 < count; ++i) {
          const std::uint32_t a = base + static_cast<std::uint32_t>(j * count + i);
          b.Quad(a, a + 1, a + 1 + static_cast<std::uint32_t>(count), a + static_cast<std::uint32_t>(count));
        }
    }
  }
}

// A ring of `slices` + 1 vertices (the seam is doubled for the uvs).
void Ring(Builder& b, float radius, float y, float normalY, float v, int slices, float normalScale = 1.0f) {
  // The first and last vertex share a position but have u = 0 and u = 1, so the texture does not
  // run backwards across the last slice.
  for (int i = 0; i <= slices; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
    const glm::vec3 dir{std::cos(a), 0, std::sin(a)};
    // The normal comes from the direction, not the position, so a ring of radius 0 still has a
    // separate normal per slice.
    const glm::vec3 normal = glm::normalize(dir * normalScale + glm::vec3(0, normalY, 0));
    b.Vertex(dir * radius + glm::vec3(0, y, 0), normal, {static_cast<float>(i) / static_cast<float>(slices), v});
  }
}

// Joins two rings of slices + 1 vertices that start at the same angle. The last quad ends on the
// doubled seam vertex, so no index has to wrap round.
void StitchRings(Builder& b, std::uint32_t lower, std::uint32_t upper, int slices) {
  for (int i = 0; i < slices; ++i) {
    const std::uint32_t k = static_cast<std::uint32_t>(i);
    b.Quad(lower + k, lower + k + 1, upper + k + 1, upper + k);
  }
}

// A cap has its own rim vertices, since the side's rim carries sideways normals; sharing them
// would smooth the hard edge away.
void Cap(Builder& b, float radius, float y, float normalY, int slices) {
  const std::uint32_t centre = b.Vertex({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(b.p.size());
  for (int i = 0; i <= slices; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
    b.Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, {0, normalY, 0},
             {0.5f + std::cos(a) * 0.5f, 0.5f - std::sin(a) * 0.5f});
  }
  // The fan has the same order for top and bottom caps; Triangle turns it to match normalY.
  for (int i = 0; i < slices; ++i) b.Triangle(centre, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i) + 1);
}

}  // namespace

// Two ticks make one quad per face: 24 vertices and 12 triangles in total.
std::shared_ptr<Mesh> CreateBoxMesh(glm::vec3 size) {
  Builder b;
  BoxFaces(b, size * 0.5f, {-1.0f, 1.0f}, [](glm::vec3 onBox, glm::vec3 faceNormal, glm::vec3& pos, glm::vec3& n) {
    pos = onBox;
    n = faceNormal;
  });
  return b.Finish();
}

namespace {

// How far a mesh's flat steps stray from the true curved surface it stands
// for (`distance`: signed, in its own units): the worst over each triangle's
// corners, edge midpoints and centre (a rounded box's corner patches stray
// more than its edge strips).
template <class Distance>
float Stray(const Mesh& mesh, Distance distance) {
  float worst = 0;
  const auto& p = mesh.positions();
  const auto& idx = mesh.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const glm::vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
    // Samples three edge midpoints and the centroid, places where a flat triangle leaves a curved
    // surface even if its corners lie on it.
    for (glm::vec3 s : {(a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3.0f})
      worst = std::max(worst, std::abs(distance(s)));
  }
  return worst;
}

// Far away, fewer steps round a surface just as well: each coarser level
// takes over once it strays from the true surface by under a quarter of a pixel.
constexpr float kMaxStrayPixels = 0.25f;

template <class Distance>
void AddCoarser(Mesh& mesh, std::shared_ptr<Mesh> coarse, Distance distance) {
  // Measured before the mesh is moved away. A stray of 0.01 units gives a threshold of 0.04 units
  // per pixel, the point where 0.01 units is a quarter of a pixel.
  const float stray = Stray(*coarse, distance);
  mesh.AddCoarserLevel(std::move(coarse), stray / kMaxStrayPixels);
}

float RoundedBoxStray(const Mesh& mesh, glm::vec3 half, float radius) {
  // Takes half extents, whereas BuildRoundedBox takes the full size.
  const RoundedBox shape(half, radius);
  return Stray(mesh, [&](glm::vec3 p) { return shape.Distance(p); });
}

// Lays a grid on each face of the sharp box, then pulls each point onto the rounded surface. Needs
// segments of at least 1 and a radius no larger than the smallest half extent, which
// CreateRoundedBoxMesh ensures.
std::shared_ptr<Mesh> BuildRoundedBox(glm::vec3 size, float radius, int segments) {
  const glm::vec3 h = size * 0.5f;
  // Ticks crowd into the rounded border so it gets `segments` steps on every face
  // (the border's width differs per axis, so ticks are per face axis in world
  // units; we build them in world units and normalise per axis below).
  Builder b;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 nrm = axes[axis] * sign;
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      auto ticks = [&](float half) {
        std::vector<float> t;
        // The cosine packs steps towards the box edge. With half 3, radius 1 and 2 segments, this
        // loop gives -3, -2.707 and -2, and the next one mirrors them as 2, 2.707 and 3.
        for (int s = 0; s <= segments; ++s) t.push_back(-half + radius * (1 - std::cos(0.5f * kPi * static_cast<float>(s) / static_cast<float>(segments))));
        for (int s = segments; s >= 0; --s) t.push_back(half - radius * (1 - std::cos(0.5f * kPi * static_cast<float>(s) / static_cast<float>(segments))));
        // The flat middle makes two equal ticks when half == radius; keep them
        // both so every face has the same grid layout (zero-area quads are skipped).
        return t;
      };
      const std::vector<float> tu = ticks(h[ua]), tv = ticks(h[va]);
      const std::uint32_t base = static_cast<std::uint32_t>(b.p.size());
      const int cu = static_cast<int>(tu.size()), cv = static_cast<int>(tv.size());
      // Half extents of the inner box; the rounded surface lies exactly one radius away from it.
      const glm::vec3 inner = h - glm::vec3(radius);
      for (int j = 0; j < cv; ++j)
        for (int i = 0; i < cu; ++i) {
          // Along a shared edge two faces produce the same sharp-box points, so after rounding
          // their borders meet without a gap.
          glm::vec3 onBox = nrm * h[axis];
          onBox[ua] = tu[static_cast<std::size_t>(i)];
          onBox[va] = tv[static_cast<std::size_t>(j)];
          // The nearest point of the inner box. With h = 3 on each axis and radius 1, the corner
          // (3,3,3) has core (2,2,2) and ends at about 2.577 on each axis; over the flat middle
          // the offset is simply the face normal.
          const glm::vec3 core = glm::clamp(onBox, -inner, inner);
          glm::vec3 d = onBox - core;
          const float len = glm::length(d);
          // The face normal stands in when the offset is too short to normalise.
          const glm::vec3 n = len > 1e-9f ? d / len : nrm;
          // The uv follows the point on the sharp box, not the rounded position, so it still runs
          // from 0 to 1 across the face.
          b.Vertex(core + n * radius, n,
                   {(tu[static_cast<std::size_t>(i)] / h[ua] + 1) * 0.5f, 1 - (tv[static_cast<std::size_t>(j)] / h[va] + 1) * 0.5f});
        }
      for (int j = 0; j + 1 < cv; ++j)
        for (int i = 0; i + 1 < cu; ++i) {
          const std::uint32_t a = base + static_cast<std::uint32_t>(j * cu + i);
          b.Quad(a, a + 1, a + 1 + static_cast<std::uint32_t>(cu), a + static_cast<std::uint32_t>(cu));
        }
    }
  }
  return b.Finish();
}

}  // namespace

std::shared_ptr<Mesh> CreateRoundedBoxMesh(glm::vec3 size, float radius, int segments) {
  const glm::vec3 h = size * 0.5f;
  // A larger radius would make the inner box negative and swap the clamp bounds in
  // BuildRoundedBox. For size (2, 1, 4), a radius of 0.8 becomes 0.5.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = std::max(segments, 1);
  // Without rounding there is nothing to simplify, so the plain box gets no coarser levels.
  if (radius <= 0) return CreateBoxMesh(size);
  const RoundedBox shape(h, radius);
  std::shared_ptr<Mesh> mesh = BuildRoundedBox(size, radius, segments);
  mesh->SetRoundedBox(shape);
  // Each lower step count becomes a level: 4 segments add levels with 3, 2 and 1.
  for (int s = segments - 1; s >= 1; --s) {
    std::shared_ptr<Mesh> coarse = BuildRoundedBox(size, radius, s);
    const float stray = RoundedBoxStray(*coarse, h, radius);
    coarse->SetRoundedBox(shape);
    mesh->AddCoarserLevel(std::move(coarse), stray / kMaxStrayPixels);
  }
  return mesh;
}

namespace {

// Rows run from the top pole to the bottom one. Each pole is a full row of coincident vertices,
// which keeps the row stride constant; the triangles that collapse there are skipped by Triangle.
std::shared_ptr<Mesh> BuildSphere(float radius, int slices, int stacks) {
  Builder b;
  for (int s = 0; s <= stacks; ++s) {
    const float phi = kPi * static_cast<float>(s) / static_cast<float>(stacks);  // 0 at the top
    const float y = std::cos(phi), r = std::sin(phi);
    for (int i = 0; i <= slices; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
      // On a unit sphere the position is also the normal, so it is scaled by the radius just for
      // the position.
      const glm::vec3 n{std::cos(a) * r, y, std::sin(a) * r};
      b.Vertex(n * radius, n, {static_cast<float>(i) / static_cast<float>(slices), static_cast<float>(s) / static_cast<float>(stacks)});
    }
  }
  const std::uint32_t row = static_cast<std::uint32_t>(slices + 1);
  // Row s + 1 lies below row s, hence it is the lower ring.
  for (int s = 0; s < stacks; ++s) StitchRings(b, static_cast<std::uint32_t>(s + 1) * row, static_cast<std::uint32_t>(s) * row, slices);
  return b.Finish();
}

// Coarser step counts for round shapes: three quarters, half and a third of
// the given ones, never under the floor nor over the given count.
int Coarser(int steps, int level, int floor) {
  // With a floor of 8, 24 steps become 18, 12 and 8, and 10 steps become 8 each time. The outer
  // min keeps 6 steps at 6 rather than raising them to the floor.
  const int scaled = level == 1 ? steps * 3 / 4 : level == 2 ? steps / 2 : steps / 3;
  return std::min(std::max(scaled, floor), steps);
}

}  // namespace

std::shared_ptr<Mesh> CreateSphereMesh(float radius, int slices, int stacks) {
  // Fewer than 3 slices or 2 stacks would enclose no volume.
  slices = std::max(slices, 3);
  stacks = std::max(stacks, 2);
  std::shared_ptr<Mesh> mesh = BuildSphere(radius, slices, stacks);
  int lastSlices = slices, lastStacks = stacks;
  for (int level = 1; level <= 3; ++level) {
    const int sl = Coarser(slices, level, 8), st = Coarser(stacks, level, 5);
    if (sl >= lastSlices && st >= lastStacks) continue;
    lastSlices = sl;
    lastStacks = st;
    AddCoarser(*mesh, BuildSphere(radius, sl, st), [&](glm::vec3 p) { return glm::length(p) - radius; });
  }
  return mesh;
}

// Centred on the origin along y. The side and the two caps use separate vertices, so the rims stay
// sharp.
std::shared_ptr<Mesh> CreateCylinderMesh(float radius, float height, int slices) {
  slices = std::max(slices, 3);
  Builder b;
  const float h = height * 0.5f;
  const std::uint32_t lower = static_cast<std::uint32_t>(b.p.size());
  Ring(b, radius, -h, 0, 1, slices);
  const std::uint32_t upper = static_cast<std::uint32_t>(b.p.size());
  Ring(b, radius, h, 0, 0, slices);
  StitchRings(b, lower, upper, slices);
  Cap(b, radius, h, 1, slices);
  Cap(b, radius, -h, -1, slices);
  return b.Finish();
}

std::shared_ptr<Mesh> CreateConeMesh(float radius, float height, int slices) {
  slices = std::max(slices, 3);
  Builder b;
  const float h = height * 0.5f;
  // Height must not be 0. For radius 1 and height 2 the slope is 0.5, and the normal (1, 0.5) is
  // perpendicular to the side's direction (-1, 2).
  const float slope = radius / height;  // normal leans up by the side's slope
  const std::uint32_t lower = static_cast<std::uint32_t>(b.p.size());
  Ring(b, radius, -h, slope, 1, slices);
  // The tip is a ring of coincident vertices so each side keeps its own normal.
  const std::uint32_t tip = static_cast<std::uint32_t>(b.p.size());
  Ring(b, 0.0f, h, slope, 0, slices);
  for (int i = 0; i < slices; ++i) {
    const std::uint32_t k = static_cast<std::uint32_t>(i);
    // One triangle per slice is enough, since the second half of a quad would collapse at the tip.
    b.Triangle(lower + k, lower + k + 1, tip + k);
  }
  Cap(b, radius, -h, -1, slices);
  return b.Finish();
}

namespace {

std::shared_ptr<Mesh> BuildCapsule(float radius, float height, int slices, int capStacks) {
  // The height includes both caps: height 3 with radius 0.5 leaves half = 1. A height under the
  // diameter gives 0, so the result is a sphere of the full diameter.
  const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
  Builder b;
  std::vector<std::uint32_t> rings;
  // From the top pole down: upper hemisphere, then the lower one.
  for (int s = 0; s <= capStacks; ++s) {
    const float phi = 0.5f * kPi * static_cast<float>(s) / static_cast<float>(capStacks);
    // Remembers where each ring starts, for the stitching at the end.
    rings.push_back(static_cast<std::uint32_t>(b.p.size()));
    for (int i = 0; i <= slices; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
      const glm::vec3 n{std::cos(a) * std::sin(phi), std::cos(phi), std::sin(a) * std::sin(phi)};
      b.Vertex(n * radius + glm::vec3(0, half, 0), n, {static_cast<float>(i) / static_cast<float>(slices), 0.5f * static_cast<float>(s) / static_cast<float>(capStacks)});
    }
  }
  for (int s = 0; s <= capStacks; ++s) {
    // Starts again at the equator, so there are two equator rings, one at +half and one at -half.
    const float phi = 0.5f * kPi + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(capStacks);
    rings.push_back(static_cast<std::uint32_t>(b.p.size()));
    for (int i = 0; i <= slices; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(slices);
      const glm::vec3 n{std::cos(a) * std::sin(phi), std::cos(phi), std::sin(a) * std::sin(phi)};
      b.Vertex(n * radius - glm::vec3(0, half, 0), n, {static_cast<float>(i) / static_cast<float>(slices), 0.5f + 0.5f * static_cast<float>(s) / static_cast<float>(capStacks)});
    }
  }
  // Rings are stored from top to bottom, so the later one is the lower. The pair of equator rings
  // forms the straight part; when half is 0 they coincide and its triangles are skipped.
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) StitchRings(b, rings[r + 1], rings[r], slices);
  return b.Finish();
}

}  // namespace

std::shared_ptr<Mesh> CreateCapsuleMesh(float radius, float height, int slices, int capStacks) {
  slices = std::max(slices, 3);
  capStacks = std::max(capStacks, 1);
  std::shared_ptr<Mesh> mesh = BuildCapsule(radius, height, slices, capStacks);
  const float half = std::max(height * 0.5f - radius, 0.0f);
  // Distance to the nearest point of the axis segment, less the radius. With half 1 and radius
  // 0.5, the point (0, 1.6, 0) is clamped to y = 1 and gives 0.1.
  auto distance = [&](glm::vec3 p) { return glm::length(p - glm::vec3(0, std::clamp(p.y, -half, half), 0)) - radius; };
  int lastSlices = slices, lastStacks = capStacks;
  for (int level = 1; level <= 3; ++level) {
    // capStacks counts a single hemisphere, so its floor is lower than the sphere's.
    const int sl = Coarser(slices, level, 8), st = Coarser(capStacks, level, 2);
    if (sl >= lastSlices && st >= lastStacks) continue;
    lastSlices = sl;
    lastStacks = st;
    AddCoarser(*mesh, BuildCapsule(radius, height, sl, st), distance);
  }
  return mesh;
}

// The base lies at y = 0 and the apex at y = height, unlike the cylinder and cone, which are
// centred on the origin.
std::shared_ptr<Mesh> CreatePyramidMesh(float baseSize, float height) {
  Builder b;
  const float s = baseSize * 0.5f;
  const glm::vec3 apex{0, height, 0};
  const glm::vec3 corners[4] = {{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 a = corners[i], c = corners[(i + 1) % 4];
    glm::vec3 n = glm::normalize(glm::cross(c - a, apex - a));
    // The edge's midpoint, seen from the base centre at the origin, points outward, so a negative
    // dot product means the normal faces inward.
    if (glm::dot(n, (a + c) * 0.5f) < 0) n = -n;
    // Each side has its own three vertices, which keeps it flat shaded.
    const std::uint32_t ia = b.Vertex(a, n, {0, 1}), ic = b.Vertex(c, n, {1, 1}), ip = b.Vertex(apex, n, {0.5f, 0});
    b.Triangle(ia, ic, ip);
  }
  const glm::vec3 down{0, -1, 0};
  const std::uint32_t i0 = b.Vertex(corners[0], down, {0, 0}), i1 = b.Vertex(corners[1], down, {1, 0});
  const std::uint32_t i2 = b.Vertex(corners[2], down, {1, 1}), i3 = b.Vertex(corners[3], down, {0, 1});
  b.Quad(i0, i1, i2, i3);
  return b.Finish();
}

// A flat grid in the xz plane, centred on the origin and facing up. Two subdivisions of a 10 by 10
// plane put vertices at -5, 0 and 5 on each axis, nine in total.
std::shared_ptr<Mesh> CreatePlaneMesh(glm::vec2 size, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  Builder b;
  const int n = subdivisions + 1;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(subdivisions), v = static_cast<float>(j) / static_cast<float>(subdivisions);
      b.Vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1 - v});
    }
  for (int j = 0; j < subdivisions; ++j)
    for (int i = 0; i < subdivisions; ++i) {
      // Rows hold n vertices, one more than the squares they border, so the stride is n and not
      // subdivisions.
      const std::uint32_t a = static_cast<std::uint32_t>(j * n + i);
      b.Quad(a, a + 1, a + 1 + static_cast<std::uint32_t>(n), a + static_cast<std::uint32_t>(n));
    }
  return b.Finish();
}

}  // namespace engine
