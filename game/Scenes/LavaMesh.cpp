#include "Scenes/LavaMesh.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"

namespace Brenvo::Scenes {

std::shared_ptr<engine::Mesh> LavaMesh::Create(glm::vec2 size) {
  // Fine enough along the lane for a roll to read as a wave, not a tilt.
  auto mesh = engine::CreatePlaneMesh(size, 24);
  engine::BlendShape swell{"Swell", {}, {}}, ripple{"Ripple", {}, {}};
  swell.deltaPositions.reserve(mesh->vertexCount());
  ripple.deltaPositions.reserve(mesh->vertexCount());
  for (const glm::vec3& p : mesh->positions()) {
    swell.deltaPositions.push_back({0, 0.35f * std::sin(p.z * 0.45f) * std::cos(p.x * 0.2f), 0});
    ripple.deltaPositions.push_back({0, 0.6f * std::sin(p.x * 1.3f + p.z * 0.9f), 0});
  }
  mesh->AddBlendShape(std::move(swell));
  mesh->AddBlendShape(std::move(ripple));
  return mesh;
}

}  // namespace Brenvo::Scenes
