#include "Scenes/FaceMesh.h"

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"

namespace Brenvo::Scenes {
namespace {

struct Builder {
  std::vector<glm::vec3> positions, deltas;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  // Appends a segmented bar along x; `shape(x)` bends it at rest and
  // `angry(x)` is the vertical offset at full anger, x in [-0.5, 0.5].
  template <class Rest, class Angry>
  void Bar(glm::vec3 centre, glm::vec3 size, Rest rest, Angry angry) {
    const auto mesh = engine::CreateBoxMesh({1.0f, 1.0f, 1.0f});
    // A box has only its corners; subdivide along x by stacking short boxes.
    constexpr int kSegments = 8;
    for (int s = 0; s < kSegments; ++s) {
      const float x0 = -0.5f + static_cast<float>(s) / kSegments;
      const float mid = x0 + 0.5f / kSegments;
      const std::uint32_t base = static_cast<std::uint32_t>(positions.size());
      for (std::size_t v = 0; v < mesh->positions().size(); ++v) {
        glm::vec3 p = mesh->positions()[v];
        const float x = mid + p.x / kSegments;  // this segment's share of the bar
        positions.push_back(centre + glm::vec3(x * size.x, p.y * size.y + rest(x), p.z * size.z));
        deltas.push_back({0, angry(x), 0});
        uvs.push_back(mesh->uvs().empty() ? glm::vec2(0) : mesh->uvs()[v]);
      }
      for (std::uint32_t i : mesh->indices()) indices.push_back(base + i);
    }
  }
};

}  // namespace

std::shared_ptr<engine::Mesh> FaceMesh::Create() {
  Builder b;
  // Brows: level at rest; angry, their inner ends drop and outer ends rise.
  for (float side : {-1.0f, 1.0f}) {
    b.Bar({side * 1.3f, 1.05f, 0}, {1.3f, 0.22f, 0.18f}, [](float) { return 0.0f; },
          [side](float x) { return 0.55f * (x * side) - 0.12f; });
  }
  // Mouth: a smile at rest, a frown when angry.
  b.Bar({0, -1.25f, 0}, {2.0f, 0.22f, 0.18f}, [](float x) { return 1.1f * x * x; },
        [](float x) { return -2.4f * x * x + 0.25f; });
  auto mesh = std::make_shared<engine::Mesh>();
  engine::BlendShape angry;
  angry.name = "Angry";
  angry.deltaPositions = b.deltas;
  mesh->SetGeometry(std::move(b.positions), {}, std::move(b.uvs), std::move(b.indices));
  mesh->AddBlendShape(std::move(angry));
  return mesh;
}

}  // namespace Brenvo::Scenes
