/*
 * Assembles each fruit from a few stretched and tilted primitives under one root object. Build
 * picks the parts for the fruit type, and Part turns each into a child with its own renderer.
 * Meshes and materials come from one set that all fruits share, so a further fruit adds objects
 * but no new geometry.
 */
#include "Scenes/FruitModels.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace Brenvo::Scenes {
namespace {

using engine::GameObject;

struct Shared {
  std::shared_ptr<engine::Mesh> sphere = engine::CreateSphereMesh(0.5f, 20, 14);
  std::shared_ptr<engine::Mesh> capsule = engine::CreateCapsuleMesh(0.5f, 2.0f, 16, 6);
  std::shared_ptr<engine::Mesh> cylinder = engine::CreateCylinderMesh(0.5f, 1.0f, 10);
  std::shared_ptr<engine::Mesh> cone = engine::CreateConeMesh(0.5f, 1.0f, 12);
  std::shared_ptr<engine::Material> red = Make({0.86f, 0.12f, 0.16f, 1}, 0.7f);
  std::shared_ptr<engine::Material> purple = Make({0.42f, 0.16f, 0.55f, 1}, 0.8f);
  std::shared_ptr<engine::Material> yellow = Make({1.0f, 0.8f, 0.2f, 1}, 0.4f);
  std::shared_ptr<engine::Material> leaf = Make({0.28f, 0.68f, 0.22f, 1}, 0.3f);
  std::shared_ptr<engine::Material> stem = Make({0.42f, 0.27f, 0.14f, 1}, 0.1f);

  static std::shared_ptr<engine::Material> Make(glm::vec4 c, float smooth) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    m->SetSmoothness(smooth);
    return m;
  }
};

// Made on the first call and kept until the program ends. Recolouring one of these materials in
// place would change every fruit that uses it.
const Shared& Parts() {
  static Shared parts;
  return parts;
}

// Position, scale and angles are local to the parent, so a part follows the root's size and any
// later move of it.
GameObject* Part(GameObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, glm::vec3 position, glm::vec3 scale,
                 glm::vec3 euler = {0, 0, 0}) {
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale(scale);
  go->transform().SetLocalEulerAngles(euler);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(material);
  return go;
}

}  // namespace

GameObject* FruitModels::Build(GameObject& parent, Gameplay::Cube::FruitType fruit, float size) {
  const Shared& p = Parts();
  GameObject* root = parent.runtime().CreateObject("Fruit", &parent);
  // The parts below are laid out for size 1 and this scale resizes them together: at size 2 the
  // apple's stem, placed at 0.45, sits 0.9 above the root's centre.
  root->transform().SetLocalScale(glm::vec3(size));
  // A value outside these cases leaves the root without parts, but it is still returned.
  switch (fruit) {
    case Gameplay::Cube::FruitType::Apple:
      Part(*root, "body", p.sphere, p.red, {0, -0.05f, 0}, {0.95f, 0.85f, 0.95f});
      Part(*root, "stem", p.cylinder, p.stem, {0, 0.45f, 0}, {0.07f, 0.25f, 0.07f}, {0, 0, 12});
      Part(*root, "leaf", p.sphere, p.leaf, {0.13f, 0.46f, 0}, {0.26f, 0.06f, 0.13f}, {0, 0, -25});
      break;
    case Gameplay::Cube::FruitType::Aubergine:
      Part(*root, "body", p.capsule, p.purple, {0, -0.08f, 0}, {0.5f, 0.38f, 0.5f}, {0, 0, 18});
      // 198 degrees is the body's 18-degree lean plus a half turn, which flips the cone along the
      // leaning axis. Cap and stem shift towards negative x to follow that lean.
      Part(*root, "cap", p.cone, p.leaf, {-0.1f, 0.36f, 0}, {0.36f, 0.22f, 0.36f}, {0, 0, 198});
      Part(*root, "stem", p.cylinder, p.leaf, {-0.13f, 0.5f, 0}, {0.08f, 0.18f, 0.08f}, {0, 0, 18});
      break;
    case Gameplay::Cube::FruitType::Corn:
      Part(*root, "cob", p.capsule, p.yellow, {0, 0, 0}, {0.4f, 0.36f, 0.4f});
      // The two husks mirror each other: x offset and tilt change sign together.
      Part(*root, "husk1", p.sphere, p.leaf, {0.17f, -0.12f, 0}, {0.14f, 0.7f, 0.3f}, {0, 0, -14});
      Part(*root, "husk2", p.sphere, p.leaf, {-0.17f, -0.12f, 0}, {0.14f, 0.7f, 0.3f}, {0, 0, 14});
      break;
  }
  return root;
}

}  // namespace Brenvo::Scenes
