#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace engine {
namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : id_(g_nextMeshId++) {}

void Mesh::SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                       std::vector<std::uint32_t> indices) {
  // Caller error: attribute arrays must match the positions.
  assert(normals.empty() || normals.size() == positions.size());
  assert(uvs.empty() || uvs.size() == positions.size());
  positions_ = std::move(positions);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  indices_ = std::move(indices);
  // Bad indices would read past the buffers on the GPU: drop such triangles.
  std::size_t kept = 0;
  // Compacts in place: kept never passes t, so no index is overwritten before it is read. With 3
  // positions, {0,1,2, 0,1,7} shrinks to {0,1,2}; one or two leftover indices at the end are
  // dropped too.
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    if (indices_[t] < positions_.size() && indices_[t + 1] < positions_.size() && indices_[t + 2] < positions_.size()) {
      for (int k = 0; k < 3; ++k) indices_[kept++] = indices_[t + static_cast<std::size_t>(k)];
    }
  }
  indices_.resize(kept);
  if (uvs_.empty()) uvs_.assign(positions_.size(), glm::vec2(0.0f));
  // Must follow the index filter, because it looks up positions without a range check.
  if (normals_.empty()) RecalculateNormals();
  std::erase_if(blendShapes_, [&](const BlendShape& s) { return s.deltaPositions.size() != positions_.size(); });
  roundedBox_.reset();
  UpdateBounds();
  ++version_;
}

void Mesh::RecalculateNormals() {
  normals_.assign(positions_.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    // The cross product is twice as long as the triangle's area, so adding it unnormalised lets
    // larger triangles weigh more.
    const glm::vec3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (glm::vec3& n : normals_) {
    const float len = glm::length(n);
    // Vertices without a usable triangle would divide by zero; they point up instead.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  ++version_;
}

void Mesh::AddCoarserLevel(std::shared_ptr<const Mesh> coarse, float minUnitsPerPixel) {
  if (!coarse) return;
  // An equal threshold goes in after the existing one, so LevelFor then picks the newer level.
  const auto at = std::upper_bound(coarser_.begin(), coarser_.end(), minUnitsPerPixel,
                                   [](float v, const CoarserLevel& l) { return v < l.minUnitsPerPixel; });
  coarser_.insert(at, {std::move(coarse), minUnitsPerPixel});
}

const Mesh& Mesh::LevelFor(float unitsPerPixel) const {
  const Mesh* level = this;
  for (const CoarserLevel& l : coarser_) {
    if (unitsPerPixel < l.minUnitsPerPixel) break;
    level = l.mesh.get();
  }
  return *level;
}

int Mesh::AddBlendShape(BlendShape shape) {
  // Caller error: a blend shape moves every vertex of this mesh.
  assert(shape.deltaPositions.size() == positions_.size());
  assert(shape.deltaNormals.empty() || shape.deltaNormals.size() == positions_.size());
  blendShapes_.push_back(std::move(shape));
  ++version_;
  return static_cast<int>(blendShapes_.size()) - 1;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Mesh::ApplyBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& outPositions,
                            std::vector<glm::vec3>& outNormals) const {
  outPositions.assign(positions_.begin(), positions_.end());
  outNormals.assign(normals_.begin(), normals_.end());
  bool normalsMoved = false;
  for (std::size_t s = 0; s < blendShapes_.size() && s < weights.size(); ++s) {
    // Weights are percentages: 50 adds half of each delta.
    const float w = weights[s] * 0.01f;
    if (w == 0.0f) continue;
    const BlendShape& shape = blendShapes_[s];
    for (std::size_t v = 0; v < outPositions.size(); ++v) outPositions[v] += shape.deltaPositions[v] * w;
    if (!shape.deltaNormals.empty()) {
      normalsMoved = true;
      for (std::size_t v = 0; v < outNormals.size(); ++v) outNormals[v] += shape.deltaNormals[v] * w;
    }
  }
  // Sums of offsets are no longer unit length; a normal that cancels out to nearly zero is left
  // unscaled.
  if (normalsMoved)
    for (glm::vec3& n : outNormals) {
      const float len = glm::length(n);
      if (len > 1e-12f) n /= len;
    }
}

void Mesh::UpdateBounds() {
  if (positions_.empty()) {
    boundsMin_ = boundsMax_ = glm::vec3(0.0f);
    return;
  }
  boundsMin_ = boundsMax_ = positions_[0];
  for (const glm::vec3& p : positions_) {
    boundsMin_ = glm::min(boundsMin_, p);
    boundsMax_ = glm::max(boundsMax_, p);
  }
}

}  // namespace engine
