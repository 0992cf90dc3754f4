#pragma once
// Draws a mesh with a material at its object's transform, on the object's
// layer. Blend-shape weights live here (0..100 per shape), so renderers can
// share one mesh and still pull different faces.

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_component.h"

namespace engine {

class MeshRenderer : public RenderComponent {
 public:
  MeshRenderer() : RenderComponent(RenderKind::Mesh) {}
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : RenderComponent(RenderKind::Mesh), mesh_(std::move(mesh)), material_(std::move(material)) {}

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);

  // May be null: the backend then draws a plain white lit surface.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
  }
  // This renderer's own material: the first call copies the shared one (or a
  // default), so changes from then on touch this renderer only.
  Material& material();

  // `weight` is 0..100 (larger values exaggerate, as tweens may overshoot).
  // Indices beyond the mesh's blend shapes are ignored.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;

  // Positions and normals with the blend shapes applied; only valid when
  // HasActiveBlendShapes(). Recomputed lazily after a weight or mesh change.
  bool HasActiveBlendShapes() const;
  const std::vector<glm::vec3>& blendedPositions() const;
  const std::vector<glm::vec3>& blendedNormals() const;
  // Changes whenever the blended geometry changes.
  std::uint32_t blendVersion() const { return blendVersion_; }

 private:
  void UpdateBlend() const;

  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  std::vector<float> weights_;
  mutable std::vector<glm::vec3> blendedPositions_, blendedNormals_;
  mutable bool blendDirty_ = true;
  mutable std::uint32_t blendedMeshVersion_ = 0;
  std::uint32_t blendVersion_ = 0;
};

}  // namespace engine
