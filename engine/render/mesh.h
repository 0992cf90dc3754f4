#pragma once
// Triangle mesh in the object's local space, shared between renderers through
// std::shared_ptr. Front faces wind clockwise seen from outside (the frame is
// left-handed), i.e. cross(b - a, c - a) points along the outward normal.
//
// Blend shapes are per-vertex position and normal offsets; renderers mix them
// with weights 0..100 (MeshRenderer::SetBlendShapeWeight).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/rounded_box.h"

namespace engine {

struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaPositions;  // one per vertex, at weight 100
  std::vector<glm::vec3> deltaNormals;    // one per vertex, at weight 100 (may be empty)
};

class Mesh {
 public:
  Mesh();

  const std::vector<glm::vec3>& positions() const { return positions_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uvs() const { return uvs_; }  // (0,0) is the texture's top-left
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t vertexCount() const { return positions_.size(); }

  // Replaces the geometry (normals and uvs must be empty or one per
  // position; empty normals are computed, empty uvs are zero). Drops blend
  // shapes whose vertex count no longer matches.
  void SetGeometry(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
                   std::vector<std::uint32_t> indices);
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();

  // Returns the shape's index; asserts that the deltas match the vertex count.
  int AddBlendShape(BlendShape shape);
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  const BlendShape& blendShape(int index) const { return blendShapes_[static_cast<std::size_t>(index)]; }
  // -1 when there is none of that name.
  int BlendShapeIndex(std::string_view name) const;

  // Mixes the blend shapes with `weights` (0..100 each, index = shape; missing
  // weights count as 0) into the out buffers, which keep their capacity.
  void ApplyBlendShapes(std::span<const float> weights, std::vector<glm::vec3>& outPositions,
                        std::vector<glm::vec3>& outNormals) const;

  // Axis-aligned bounds of the base positions.
  glm::vec3 boundsMin() const { return boundsMin_; }
  glm::vec3 boundsMax() const { return boundsMax_; }

  // Coarser stand-ins for when the mesh is small on screen: `coarse` is
  // drawn instead once one pixel spans at least `minUnitsPerPixel` of this
  // mesh's own units (where its missing detail is below a pixel). Levels
  // are kept from finest to coarsest.
  void AddCoarserLevel(std::shared_ptr<const Mesh> coarse, float minUnitsPerPixel);
  // The level to draw when one pixel spans `unitsPerPixel` of the mesh's
  // units: this mesh, or the coarsest stand-in whose threshold is reached.
  const Mesh& LevelFor(float unitsPerPixel) const;
  std::size_t coarserLevelCount() const { return coarser_.size(); }

  // The exact shape the triangles approximate, where it is a rounded box
  // (CreateRoundedBoxMesh sets it): a backend may find that surface per pixel
  // instead of drawing the triangles. New geometry clears it.
  const std::optional<RoundedBox>& roundedBox() const { return roundedBox_; }
  void SetRoundedBox(std::optional<RoundedBox> shape) { roundedBox_ = shape; }

  // Unique for the process, so backends can cache uploads by id.
  std::uint64_t id() const { return id_; }
  // Changes with every geometry or blend-shape change.
  std::uint32_t version() const { return version_; }

 private:
  void UpdateBounds();

  std::vector<glm::vec3> positions_, normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<std::uint32_t> indices_;
  std::vector<BlendShape> blendShapes_;
  struct CoarserLevel {
    std::shared_ptr<const Mesh> mesh;
    float minUnitsPerPixel;
  };
  std::vector<CoarserLevel> coarser_;  // rising thresholds
  std::optional<RoundedBox> roundedBox_;
  glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
  std::uint64_t id_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
