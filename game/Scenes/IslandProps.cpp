/*
 * Builds the island's props out of a few unit shapes and a fixed set of materials, both created
 * once and reused by every prop. A collectible starts in Root, which makes the object with its
 * collider, its base mesh and the mesh left after breaking; the builder then hangs coloured pieces
 * below it with Part and groups those that tilt together with Joint. The meshes for the whole and
 * the broken state travel back in the Prop, and the swap between them is left to the caller. The
 * sprout skips Root, and the two effects go through Burst, which makes a parentless particle
 * object that is already playing.
 */
#include "Scenes/IslandProps.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"

namespace Brenvo::Scenes {
namespace {

using engine::GameObject;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Each call makes a new material, so it is called only while Shared is being built; calling it per
// prop would give up the sharing. The default emission of zero leaves a surface lit by the scene
// alone, and only the glint and the two golds pass their own.
MaterialPtr Make(glm::vec4 c, float smooth, glm::vec3 emission = glm::vec3(0.0f)) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  m->SetEmission(emission);
  return m;
}

// Read right to left: scale first, then rotation, then translation. A piece is therefore stretched
// along its own axes before it is turned, and its position is not affected by its scale.
glm::mat4 Pose(glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f)) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Transform::EulerToQuat(euler)) *
         glm::scale(glm::mat4(1.0f), scale);
}

// One mesh from several posed copies of others, for a renderer that shows a
// compound shape (a stump with its roots) with one material.
MeshPtr Baked(std::initializer_list<std::pair<const engine::Mesh*, glm::mat4>> parts) {
  // The source meshes are only read during the call and their vertices copied, so the raw pointers
  // need not outlive it. The result has one set of buffers, which is what lets a single
  // MeshRenderer on a prop's root show the whole shape.
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  for (const auto& [mesh, pose] : parts) {
    // Taken before this part's vertices are appended: the number already stored is the offset for
    // its indices. If the first part has 100 vertices, index 5 of the second becomes 105.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Normals need the inverse transpose because the poses scale unevenly; with the plain matrix,
    // a sphere flattened to a height of 0.06 would be shaded with normals leaning the wrong way.
    // No scale in a pose may be zero, or the matrix has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
      positions.push_back(glm::vec3(pose * glm::vec4(mesh->positions()[i], 1.0f)));
      normals.push_back(glm::normalize(normalMatrix * mesh->normals()[i]));
      // A mesh with fewer texture coordinates than vertices is padded with zeros, so the three
      // vertex arrays always have the same length.
      uvs.push_back(i < mesh->uvs().size() ? mesh->uvs()[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t index : mesh->indices()) indices.push_back(base + index);
  }
  auto out = std::make_shared<engine::Mesh>();
  out->SetGeometry(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
  return out;
}

// Shapes and colours shared by every prop of every island (read-only once built).
struct Shared {
  // Every shape measures 1 across (a radius of 0.5 for the round ones), so the scale given to Pose
  // or Part is simply the piece's size in units. The plain shapes must stay declared above the
  // baked ones: members are initialised in order of declaration, and Baked reads these pointers.
  MeshPtr sphere = engine::CreateSphereMesh(0.5f, 18, 12);
  MeshPtr cylinder = engine::CreateCylinderMesh(0.5f, 1.0f, 14);
  MeshPtr cone = engine::CreateConeMesh(0.5f, 1.0f, 14);
  MeshPtr box = engine::CreateBoxMesh(glm::vec3(1.0f));
  MeshPtr roundedBox = engine::CreateRoundedBoxMesh(glm::vec3(1.0f), 0.12f, 3);

  // These materials are shared by all props, so changing one at run time, say to make a single
  // tree flash, would change every prop that uses it.
  MaterialPtr trunk = Make({0.60f, 0.42f, 0.24f, 1}, 0.1f);
  MaterialPtr trunkBand = Make({0.45f, 0.30f, 0.17f, 1}, 0.1f);
  MaterialPtr frondDark = Make({0.18f, 0.58f, 0.20f, 1}, 0.25f);
  MaterialPtr frondLight = Make({0.34f, 0.74f, 0.24f, 1}, 0.25f);
  MaterialPtr coconut = Make({0.48f, 0.29f, 0.13f, 1}, 0.35f);
  MaterialPtr rock = Make({0.56f, 0.57f, 0.61f, 1}, 0.2f);
  MaterialPtr rockDark = Make({0.40f, 0.41f, 0.46f, 1}, 0.2f);
  MaterialPtr glint = Make({0.72f, 0.94f, 1.0f, 1}, 0.9f, {0.35f, 0.55f, 0.65f});
  MaterialPtr gold = Make({1.0f, 0.78f, 0.22f, 1}, 0.85f, {0.22f, 0.15f, 0.02f});
  MaterialPtr goldDark = Make({0.78f, 0.50f, 0.10f, 1}, 0.7f, {0.10f, 0.06f, 0.0f});
  MaterialPtr lockPlate = Make({0.32f, 0.20f, 0.10f, 1}, 0.4f);
  MaterialPtr pumpkin = Make({0.98f, 0.52f, 0.10f, 1}, 0.45f);
  MaterialPtr pumpkinRib = Make({0.90f, 0.42f, 0.06f, 1}, 0.45f);
  MaterialPtr vine = Make({0.30f, 0.55f, 0.16f, 1}, 0.2f);

  // Root shapes: what stays on the ground while whole, and what is left.
  MeshPtr treeBase = Baked({{cone.get(), Pose({0, 0.25f, 0}, {1.1f, 0.5f, 1.1f})}});
  // The stump keeps the trunk's foot, 0.8 across and 0.7 high, over a low cone and two flattened
  // roots. It replaces treeBase on the same renderer, so it has to look right in the trunk
  // material.
  MeshPtr treeStump = Baked({{cylinder.get(), Pose({0, 0.35f, 0}, {0.8f, 0.7f, 0.8f})},
                             {cone.get(), Pose({0, 0.2f, 0}, {1.2f, 0.4f, 1.2f})},
                             {sphere.get(), Pose({0.7f, 0.08f, 0.3f}, {0.35f, 0.16f, 0.25f}, {0, 30, 0})},
                             {sphere.get(), Pose({-0.5f, 0.08f, -0.6f}, {0.3f, 0.14f, 0.22f}, {0, -40, 0})}});
  MeshPtr oreBase = Baked({{sphere.get(), Pose({0, 0.05f, 0}, {2.2f, 0.35f, 1.9f})}});
  MeshPtr oreRubble = Baked({{sphere.get(), Pose({0, 0.05f, 0}, {2.0f, 0.3f, 1.7f})},
                             {sphere.get(), Pose({0.4f, 0.2f, 0.2f}, {0.5f, 0.35f, 0.45f})},
                             {sphere.get(), Pose({-0.45f, 0.15f, -0.25f}, {0.4f, 0.3f, 0.35f})}});
  MeshPtr vinePatch = Baked({{sphere.get(), Pose({0.36f, 0.03f, 0.06f}, {0.55f, 0.06f, 0.3f}, {0, 25, 0})},
                             {sphere.get(), Pose({-0.32f, 0.03f, 0.18f}, {0.5f, 0.06f, 0.28f}, {0, -35, 0})},
                             {sphere.get(), Pose({0.0f, 0.03f, -0.38f}, {0.3f, 0.06f, 0.5f}, {0, 10, 0})}});
  // Repeats two of the three leaves of vinePatch with the same poses, so those leaves do not jump
  // when the pumpkin is gone; the third gives way to a short cut stem.
  MeshPtr vineStub = Baked({{sphere.get(), Pose({0.36f, 0.03f, 0.06f}, {0.55f, 0.06f, 0.3f}, {0, 25, 0})},
                            {sphere.get(), Pose({-0.32f, 0.03f, 0.18f}, {0.5f, 0.06f, 0.28f}, {0, -35, 0})},
                            {cylinder.get(), Pose({0, 0.08f, 0}, {0.1f, 0.16f, 0.1f})}});
};

// Built on the first call and kept until the program ends, so the first prop pays for all the
// meshes and later ones only copy shared pointers.
const Shared& Parts() {
  static const Shared parts;
  return parts;
}

// Position, angles and scale are all relative to the parent. The scale sits on the piece's own
// object, and anything hung below it would be stretched too, so pieces that carry others are made
// with Joint.
GameObject* Part(GameObject& parent, const char* name, const MeshPtr& mesh, const MaterialPtr& material,
                 glm::vec3 position, glm::vec3 scale, glm::vec3 euler = {0, 0, 0}) {
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(euler);
  go->transform().SetLocalScale(scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterial(material);
  return go;
}

// An unscaled joint for parts that lean together (a frond, a tilted trunk).
GameObject* Joint(GameObject& parent, const char* name, glm::vec3 position, glm::vec3 euler) {
  // The scale is left untouched, so children keep their stated sizes and can be turned without
  // being skewed.
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(euler);
  return go;
}

// The collider's size and centre are given in modelled units, like the pieces; the centres passed
// in are half the height, which puts the box's bottom on the ground.
IslandProps::Prop Root(engine::Runtime& runtime, GameObject* parent, const char* name, glm::vec3 position, float yaw,
                       float size, const MeshPtr& view, const MeshPtr& broken, const MaterialPtr& material,
                       glm::vec3 colliderSize, glm::vec3 colliderCenter) {
  GameObject* root = runtime.CreateObject(name, parent);
  root->transform().SetLocalPosition(position);
  root->transform().SetLocalEulerAngles({0, yaw, 0});
  root->transform().SetLocalScale(glm::vec3(size));
  // A prop without a base shape gets no renderer on its root at all, and the material goes unused.
  if (view) root->AddComponent<engine::MeshRenderer>(view, material);
  root->AddComponent<engine::BoxCollider>(colliderSize, colliderCenter);
  // The broken mesh is only handed back here, not shown.
  return {root, view, broken};
}

// A few slow glints over the ore: small, bright and brief, so the eye finds
// the ore among the rocks without the sparkle turning into noise.
void Twinkle(GameObject& parent, glm::vec3 at, float radius) {
  // Being a direct child of the root, the sparkle disappears along with the other pieces when the
  // prop breaks.
  GameObject* go = parent.runtime().CreateObject("glints", &parent);
  go->transform().SetLocalPosition(at);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings s;
  s.duration = 2.0f;
  s.looping = true;
  s.playOnEnable = true;
  s.maxParticles = 12;
  // Three particles a second living at most 0.6 s means about two glints at a time, far below the
  // limit of 12. Raising the rate a lot needs a higher limit too.
  s.emissionRate = 3.0f;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.6f;
  s.speedMin = 0.0f;
  s.speedMax = 0.1f;
  s.sizeMin = 0.25f;
  s.sizeMax = 0.4f;
  s.endSizeFactor = 0.1f;
  s.startColorA = {1.0f, 1.0f, 1.0f, 1.0f};
  s.startColorB = {0.75f, 0.95f, 1.0f, 1.0f};
  s.endAlphaFactor = 0.2f;
  s.shape = engine::ParticleShape::Sphere;
  s.shapeRadius = radius;
  s.additive = true;
  ps->SetSettings(s);
}

// The settings are applied before Play, so the burst starts with them. The object has no parent
// and sits wherever CreateObject puts it until the caller moves it.
GameObject* Burst(engine::Runtime& runtime, const char* name, const engine::ParticleSettings& s) {
  GameObject* go = runtime.CreateObject(name);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->SetSettings(s);
  ps->Play();
  return go;
}

}  // namespace

IslandProps::Prop IslandProps::PalmTree(engine::Runtime& runtime, GameObject* parent, glm::vec3 position, float yaw,
                                        float size) {
  const Shared& p = Parts();
  Prop prop = Root(runtime, parent, "CoconutTree", position, yaw, size, p.treeBase, p.treeStump, p.trunk,
                   {1.1f, 4.0f, 1.1f}, {0, 2.0f, 0});
  GameObject& root = *prop.root;
  // The trunk bends a little away from the camera's usual side, in five
  // segments with darker rings, each tilted a bit more than the one below.
  GameObject* joint = Joint(root, "trunk", {0, 0.3f, 0}, {0, 0, 0});
  // Each joint is the child of the one before, so the small tilts add up: the crown leans by
  // roughly 20 degrees about x and 12.5 about z after five steps. The whole trunk and crown also
  // form one direct child of the root, so hiding that child removes everything above the stump.
  const int segments = 5;
  for (int i = 0; i < segments; ++i) {
    // Used as a scale on a cylinder 1 across, so the value is the segment's width: 0.62 at the
    // bottom, then 0.57, 0.52, 0.47 and 0.42 at the top.
    const float radius = 0.62f - 0.05f * static_cast<float>(i);
    Part(*joint, "segment", p.cylinder, p.trunk, {0, 0.45f, 0}, {radius, 0.9f, radius});
    Part(*joint, "ring", p.cylinder, p.trunkBand, {0, 0.02f, 0}, {radius + 0.06f, 0.12f, radius + 0.06f});
    // The step of 0.9 equals the segment's height, so each segment starts where the last one ends,
    // and the ring covers the kink between them. After the last round the joint is the top of the
    // trunk, and the crown is built on it.
    joint = Joint(*joint, "trunk", {0, 0.9f, 0}, {-4.0f, 0, 2.5f});
  }
  // Crown: seven fronds in two greens, each an inner and a drooping outer leaf.
  GameObject* crown = joint;
  const int fronds = 7;
  for (int i = 0; i < fronds; ++i) {
    // Seven fronds stand about 51.4 degrees apart, at 10, 61.4 and so on up to 318.6. The offset
    // of 10 keeps the first one off the trunk's own z axis.
    const float around = 360.0f / fronds * static_cast<float>(i) + 10.0f;
    GameObject* frond = Joint(*crown, "frond", {0, 0.1f, 0}, {12.0f, around, 0});
    const MaterialPtr& green = i % 2 == 0 ? p.frondDark : p.frondLight;
    Part(*frond, "leaf", p.sphere, green, {0, 0, 1.0f}, {0.95f, 0.14f, 2.1f});
    // The inner leaf is 2.1 long and centred at 1.0, so it ends at 2.05. Bending at 1.9 lets the
    // outer leaf start inside it and leaves no gap at the fold.
    GameObject* tip = Joint(*frond, "tip", {0, 0, 1.9f}, {30.0f, 0, 0});
    Part(*tip, "leaf", p.sphere, green, {0, 0, 0.8f}, {0.75f, 0.12f, 1.8f});
  }
  Part(*crown, "heart", p.sphere, p.frondDark, {0, 0.1f, 0}, {0.8f, 0.45f, 0.8f});
  // Coconuts sit round the heart on the fronds' bases, where a high camera
  // sees them (under the crown, as on a real palm, the fronds hide them).
  const glm::vec3 nuts[] = {{0.5f, 0.1f, -0.38f}, {-0.48f, 0.1f, -0.4f}, {0.02f, 0.05f, -0.66f},
                            {0.6f, 0.12f, 0.25f}, {-0.55f, 0.12f, 0.3f}};
  // Hung on the crown and not on the root, so the nuts lean with the trunk.
  for (const glm::vec3& at : nuts) Part(*crown, "coconut", p.sphere, p.coconut, at, glm::vec3(0.6f));
  return prop;
}

IslandProps::Prop IslandProps::StoneOre(engine::Runtime& runtime, GameObject* parent, glm::vec3 position, float yaw,
                                        float size) {
  const Shared& p = Parts();
  Prop prop = Root(runtime, parent, "StoneOre", position, yaw, size, p.oreBase, p.oreRubble, p.rockDark,
                   {2.0f, 1.6f, 1.8f}, {0, 0.8f, 0});
  GameObject& root = *prop.root;
  // Four boxes in two greys, each turned differently so that no faces line up and the outline
  // looks broken. They are direct children of the root and vanish together, leaving the rubble.
  Part(root, "rock", p.roundedBox, p.rock, {0, 0.65f, 0}, {1.5f, 1.3f, 1.3f}, {8, 20, 6});
  Part(root, "rock", p.roundedBox, p.rockDark, {0.75f, 0.4f, 0.35f}, {0.9f, 0.8f, 0.85f}, {-10, -25, 12});
  Part(root, "rock", p.roundedBox, p.rock, {-0.7f, 0.35f, -0.3f}, {0.85f, 0.7f, 0.8f}, {12, 40, -8});
  Part(root, "rock", p.roundedBox, p.rockDark, {-0.2f, 1.25f, 0.1f}, {0.8f, 0.6f, 0.7f}, {-6, -15, 20});
  // Crystals break out of the rock: the glints that say "ore" at a glance.
  const struct {
    // The height becomes the box's y scale, and the angles tilt it about its middle, so part of
    // each crystal stays buried in the rock.
    glm::vec3 at, euler;
    float height;
  } crystals[] = {{{0.25f, 1.45f, 0.25f}, {15, 0, -20}, 0.7f},
                  {{-0.45f, 1.2f, 0.4f}, {-20, 30, 25}, 0.55f},
                  {{0.8f, 0.85f, -0.2f}, {10, 60, -35}, 0.5f},
                  {{-0.85f, 0.75f, -0.55f}, {25, 10, 30}, 0.45f}};
  for (const auto& c : crystals) Part(root, "glint", p.box, p.glint, c.at, {0.2f, c.height, 0.2f}, c.euler);
  Twinkle(root, {0, 1.0f, 0}, 0.9f);
  return prop;
}

IslandProps::Prop IslandProps::GoldenChest(engine::Runtime& runtime, GameObject* parent, glm::vec3 position,
                                           float yaw, float size) {
  // Both views in the returned Prop are null for a chest, so whoever swaps meshes on breaking has
  // to allow for that.
  const Shared& p = Parts();
  // No base shape: a chest goes away whole.
  Prop prop = Root(runtime, parent, "GoldenChest", position, yaw, size, nullptr, nullptr, p.gold, {1.8f, 1.4f, 1.2f},
                   {0, 0.7f, 0});
  GameObject& root = *prop.root;
  // The layers overlap in height so no slit shows: the body reaches 0.84, the lid runs from 0.81
  // to 1.15 and its raised middle from 1.07 to 1.29.
  Part(root, "body", p.roundedBox, p.gold, {0, 0.42f, 0}, {1.7f, 0.84f, 1.1f});
  // The lid: a slab slightly wider than the body with a raised middle, so it
  // reads as a chest's lid from above and not as a drum.
  Part(root, "lid", p.roundedBox, p.gold, {0, 0.98f, 0}, {1.8f, 0.34f, 1.2f});
  Part(root, "lidTop", p.roundedBox, p.gold, {0, 1.18f, 0}, {1.6f, 0.22f, 0.9f});
  Part(root, "seam", p.roundedBox, p.goldDark, {0, 0.82f, 0}, {1.76f, 0.08f, 1.16f});
  for (float x : {-0.55f, 0.55f}) {
    // The bands are slightly deeper than what they wrap, 1.14 against the body's 1.1 and 1.24
    // against the lid's 1.2. Equal sizes would put two surfaces in the same plane and make them
    // flicker.
    Part(root, "band", p.roundedBox, p.goldDark, {x, 0.42f, 0}, {0.18f, 0.88f, 1.14f});
    Part(root, "band", p.roundedBox, p.goldDark, {x, 1.05f, 0}, {0.18f, 0.5f, 1.24f});
  }
  // The lock faces -z, the side the island's camera sees.
  Part(root, "lock", p.roundedBox, p.lockPlate, {0, 0.8f, -0.62f}, {0.38f, 0.44f, 0.1f});
  // The lock's front is at z = -0.67 and the keyhole reaches -0.705, so it stands out just enough
  // to be seen.
  Part(root, "keyhole", p.sphere, p.goldDark, {0, 0.8f, -0.68f}, {0.12f, 0.16f, 0.05f});
  Twinkle(root, {0, 1.2f, 0}, 0.8f);
  return prop;
}

IslandProps::Prop IslandProps::Pumpkin(engine::Runtime& runtime, GameObject* parent, glm::vec3 position, float yaw,
                                       float size) {
  const Shared& p = Parts();
  Prop prop = Root(runtime, parent, "SoloPumpkin", position, yaw, size, p.vinePatch, p.vineStub, p.vine,
                   {0.75f, 0.6f, 0.75f}, {0, 0.3f, 0});
  GameObject& root = *prop.root;
  // Ribs round the middle, alternating shades, so it reads as a pumpkin and
  // not as an orange ball.
  GameObject* body = Joint(root, "pumpkin", {0, 0.3f, 0}, {0, 0, 0});
  // The body is modelled about 1.26 wide and brought down to 0.6 of that, about 0.76, which
  // matches the collider's 0.75. Changing this scale means changing the collider as well.
  body->transform().SetLocalScale(glm::vec3(0.6f));
  Part(*body, "core", p.sphere, p.pumpkin, {0, 0, 0}, {1.0f, 0.8f, 1.0f});
  const int ribs = 8;
  for (int i = 0; i < ribs; ++i) {
    // Eight ribs at 45 degree steps on a circle of 0.32; rib 1 lands at x = z = 0.226. Keep the
    // count even, or two ribs of the same shade meet where the circle closes.
    const float a = glm::radians(360.0f / ribs * static_cast<float>(i));
    const glm::vec3 at(std::sin(a) * 0.32f, 0, std::cos(a) * 0.32f);
    Part(*body, "rib", p.sphere, i % 2 == 0 ? p.pumpkin : p.pumpkinRib, at, {0.62f, 0.82f, 0.62f},
         {0, glm::degrees(a), 0});
  }
  Part(*body, "stem", p.cylinder, p.vine, {0.04f, 0.45f, 0}, {0.14f, 0.35f, 0.14f}, {0, 0, -14});
  Part(*body, "leaf", p.sphere, p.vine, {0.28f, 0.42f, 0.1f}, {0.45f, 0.06f, 0.28f}, {0, 30, -20});
  return prop;
}

// Does not go through Root, so there is neither a collider nor a renderer on the object itself,
// and it takes no yaw or size.
GameObject* IslandProps::Sprout(engine::Runtime& runtime, GameObject* parent, glm::vec3 position) {
  const Shared& p = Parts();
  GameObject* root = runtime.CreateObject("Sprout", parent);
  root->transform().SetLocalPosition(position);
  for (int i = 0; i < 3; ++i) {
    const float around = 120.0f * static_cast<float>(i);
    // The pitch has the opposite sign to the palm's drooping tips, so the three blades point
    // upwards.
    GameObject* leaf = Joint(*root, "leaf", {0, 0.15f, 0}, {-35.0f, around, 0});
    Part(*leaf, "blade", p.sphere, p.vine, {0, 0, 0.3f}, {0.3f, 0.07f, 0.65f});
  }
  Part(*root, "shoot", p.cylinder, p.vine, {0, 0.2f, 0}, {0.08f, 0.4f, 0.08f});
  return root;
}

GameObject* IslandProps::HitChips(engine::Runtime& runtime, glm::vec4 color) {
  engine::ParticleSettings s;
  s.duration = 0.2f;
  s.burstCount = 12;
  // Leaves room for the burst of 12; a larger burst needs a larger limit.
  s.maxParticles = 16;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.7f;
  s.speedMin = 3.0f;
  s.speedMax = 6.0f;
  s.sizeMin = 0.15f;
  s.sizeMax = 0.3f;
  s.endSizeFactor = 0.4f;
  s.startColorA = color;
  // Chips vary between the given colour and one 35 percent of the way to white: a red of 0.62 goes
  // up to about 0.75.
  s.startColorB = glm::mix(color, glm::vec4(1.0f), 0.35f);
  s.endAlphaFactor = 0.6f;
  s.gravityModifier = 1.2f;
  s.shape = engine::ParticleShape::Sphere;
  s.shapeRadius = 0.2f;
  return Burst(runtime, "hitChips", s);
}

GameObject* IslandProps::BreakPuff(engine::Runtime& runtime, glm::vec4 color) {
  engine::ParticleSettings s;
  // Particles live up to 1.1 s, well past this duration, so a caller that removes the object after
  // 0.3 s would cut the puff short.
  s.duration = 0.3f;
  s.burstCount = 28;
  s.maxParticles = 32;
  s.lifetimeMin = 0.6f;
  s.lifetimeMax = 1.1f;
  s.speedMin = 1.5f;
  s.speedMax = 3.5f;
  s.sizeMin = 0.5f;
  s.sizeMax = 0.9f;
  // Above 1, so the puffs swell as they fade while the drag slows them, where the chips shrink and
  // fall.
  s.endSizeFactor = 1.6f;
  s.startColorA = color;
  s.startColorB = glm::mix(color, glm::vec4(1.0f), 0.5f);
  s.drag = 1.5f;
  s.shape = engine::ParticleShape::Sphere;
  s.shapeRadius = 0.8f;
  return Burst(runtime, "breakPuff", s);
}

}  // namespace Brenvo::Scenes
