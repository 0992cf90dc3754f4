/*
 * Keeps one renderer's blend weights and a lazily built copy of the blended vertices, and gives
 * the renderer a private material on demand. Setters mark the copy dirty and raise blendVersion_;
 * the getters rebuild it when needed.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Versions count per mesh, so a new mesh may show the same number as the old one; the flag
  // forces the rebuild.
  blendDirty_ = true;
  ++blendVersion_;
}

Material& MeshRenderer::material() {
  // SetSharedMaterial clears this flag, so the next call after it clones again.
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || !mesh_ || index >= mesh_->blendShapeCount()) return;
  const auto i = static_cast<std::size_t>(index);
  if (weights_.size() <= i) weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
  // An unchanged weight keeps the cached blend and its version.
  if (weights_[i] == weight) return;
  weights_[i] = weight;
  blendDirty_ = true;
  ++blendVersion_;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < weights_.size() ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

bool MeshRenderer::HasActiveBlendShapes() const {
  if (!mesh_ || mesh_->blendShapeCount() == 0) return false;
  for (float w : weights_)
    if (w != 0.0f) return true;
  return false;
}

void MeshRenderer::UpdateBlend() const {
  if (!mesh_) return;
  // The version check catches edits made to the shared mesh itself.
  if (!blendDirty_ && blendedMeshVersion_ == mesh_->version()) return;
  mesh_->ApplyBlendShapes(weights_, blendedPositions_, blendedNormals_);
  blendDirty_ = false;
  blendedMeshVersion_ = mesh_->version();
}

const std::vector<glm::vec3>& MeshRenderer::blendedPositions() const {
  UpdateBlend();
  return blendedPositions_;
}
const std::vector<glm::vec3>& MeshRenderer::blendedNormals() const {
  UpdateBlend();
  return blendedNormals_;
}

}  // namespace engine
