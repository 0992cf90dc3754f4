#include "Scenes/IslandCharacter.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace Brenvo::Scenes {
namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::KeyInterpolation;

std::shared_ptr<engine::Material> Mat(glm::vec4 c, float smooth) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  return m;
}

GameObject* Part(GameObject& parent, const char* name, glm::vec3 pos, glm::vec3 euler = {0, 0, 0},
                 glm::vec3 scale = {1, 1, 1}) {
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalEulerAngles(euler);
  go->transform().SetLocalScale(scale);
  return go;
}

GameObject* Shape(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> mat, glm::vec3 pos, glm::vec3 scale = {1, 1, 1},
                  glm::vec3 euler = {0, 0, 0}) {
  GameObject* go = Part(parent, name, pos, euler, scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(mat));
  return go;
}

struct Palette {
  std::shared_ptr<engine::Material> skin = Mat({1.0f, 0.78f, 0.6f, 1}, 0.25f);
  std::shared_ptr<engine::Material> cheek = Mat({1.0f, 0.55f, 0.5f, 1}, 0.2f);
  std::shared_ptr<engine::Material> shirt = Mat({0.95f, 0.38f, 0.22f, 1}, 0.3f);
  std::shared_ptr<engine::Material> shorts = Mat({0.2f, 0.36f, 0.78f, 1}, 0.3f);
  std::shared_ptr<engine::Material> shoe = Mat({0.42f, 0.25f, 0.14f, 1}, 0.35f);
  std::shared_ptr<engine::Material> hair = Mat({0.36f, 0.2f, 0.1f, 1}, 0.4f);
  std::shared_ptr<engine::Material> eyeWhite = Mat({1, 1, 1, 1}, 0.7f);
  std::shared_ptr<engine::Material> pupil = Mat({0.1f, 0.08f, 0.12f, 1}, 0.8f);
  std::shared_ptr<engine::Material> wood = Mat({0.58f, 0.36f, 0.18f, 1}, 0.3f);
  std::shared_ptr<engine::Material> steel = Mat({0.72f, 0.75f, 0.8f, 1}, 0.85f);
  std::shared_ptr<engine::Material> edge = Mat({0.93f, 0.95f, 0.98f, 1}, 0.95f);
  std::shared_ptr<engine::Material> iron = Mat({0.45f, 0.47f, 0.52f, 1}, 0.7f);
};

// How far ahead of the fist, along the handle, the tools' heads sit.
constexpr float kHeadReach = 0.78f;

// The tool's handle runs along +z of its grip from just behind the fist; the
// head sits at its far end, the axe's edge on the side that leads in the
// swing (-y of the grip).
void BuildAxe(GameObject& model, const Palette& p) {
  Shape(model, "Handle", engine::CreateCylinderMesh(0.055f, 0.95f, 12), p.wood, {0, 0, 0.36f}, {1, 1, 1}, {90, 0, 0});
  Shape(model, "Head", engine::CreateRoundedBoxMesh({0.09f, 0.34f, 0.24f}, 0.03f, 2), p.steel, {0, -0.1f, kHeadReach});
  Shape(model, "Blade", engine::CreateRoundedBoxMesh({0.06f, 0.1f, 0.42f}, 0.03f, 2), p.edge, {0, -0.3f, kHeadReach});
  Shape(model, "Poll", engine::CreateRoundedBoxMesh({0.12f, 0.14f, 0.16f}, 0.04f, 2), p.iron, {0, 0.12f, kHeadReach});
}

void BuildPickaxe(GameObject& model, const Palette& p) {
  Shape(model, "Handle", engine::CreateCylinderMesh(0.055f, 1.0f, 12), p.wood, {0, 0, 0.38f}, {1, 1, 1}, {90, 0, 0});
  Shape(model, "Head", engine::CreateRoundedBoxMesh({0.13f, 0.16f, 0.16f}, 0.04f, 2), p.iron, {0, 0, kHeadReach});
  // Two spikes bent back towards the handle: the curved head a player knows.
  auto spike = engine::CreateConeMesh(0.075f, 0.46f, 12);
  Shape(model, "SpikeFront", spike, p.steel, {0, -0.26f, kHeadReach - 0.04f}, {1, 1, 1}, {195, 0, 0});
  Shape(model, "SpikeBack", spike, p.steel, {0, 0.26f, kHeadReach - 0.04f}, {1, 1, 1}, {-15, 0, 0});
}

GameObject* BuildTool(GameObject& grip, const char* name, void (*model)(GameObject&, const Palette&),
                      const Palette& p) {
  GameObject* tool = Part(grip, name, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
  const float inverse = 1.0f / IslandCharacter::kToolShownScale;
  GameObject* shape = Part(*tool, name == std::string_view("axe") ? "AxeModel" : "PickaxeModel", {0, 0, 0}, {0, 0, 0},
                           {inverse, inverse, inverse});
  model(*shape, p);
  return tool;
}

// Arms hang from the shoulder pivots; +x pitch swings a hanging limb back,
// -x forward and up. Each arm hangs from a shoulder joint that only the tool
// layers turn, so a swing spreads over two joints (see the swing clips).
GameObject* BuildArm(GameObject& body, const char* shoulderName, const char* name, float side, const Palette& p) {
  GameObject* shoulder = Part(body, shoulderName, {side * 0.47f, 0.74f, 0});
  GameObject* arm = Part(*shoulder, name, {0, 0, 0}, {0, 0, side * 6.0f});
  Shape(*arm, "Sleeve", engine::CreateSphereMesh(0.17f, 14, 10), p.shirt, {0, -0.02f, 0});
  Shape(*arm, "UpperArm", engine::CreateCapsuleMesh(0.11f, 0.66f, 12, 5), p.skin, {0, -0.32f, 0});
  GameObject* hand = Part(*arm, side > 0 ? "Hand_R" : "Hand_L", {0, -0.66f, 0});
  Shape(*hand, "Fist", engine::CreateSphereMesh(0.13f, 14, 10), p.skin, {0, 0, 0});
  return hand;
}

void BuildLeg(GameObject& root, const char* name, float side, const Palette& p) {
  GameObject* leg = Part(root, name, {side * 0.2f, 0.95f, 0});
  Shape(*leg, "Thigh", engine::CreateCapsuleMesh(0.14f, 0.82f, 12, 5), p.shorts, {0, -0.44f, 0});
  Shape(*leg, "Shoe", engine::CreateRoundedBoxMesh({0.26f, 0.16f, 0.4f}, 0.07f, 3), p.shoe, {0, -0.87f, 0.07f});
}

void BuildHead(GameObject& body, const Palette& p) {
  GameObject* head = Part(body, "Head", {0, 0.82f, 0});
  auto ball = engine::CreateSphereMesh(0.5f, 24, 16);
  Shape(*head, "Face", ball, p.skin, {0, 0.36f, 0}, {0.78f, 0.74f, 0.74f});
  Shape(*head, "Hair", ball, p.hair, {0, 0.5f, -0.06f}, {0.82f, 0.5f, 0.76f});
  Shape(*head, "Fringe", ball, p.hair, {0, 0.6f, 0.2f}, {0.6f, 0.2f, 0.34f}, {-20, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = Shape(*head, side < 0 ? "Eye_L" : "Eye_R", ball, p.eyeWhite, {side * 0.14f, 0.4f, 0.3f},
                            {0.15f, 0.19f, 0.1f});
    Shape(*eye, "Pupil", ball, p.pupil, {0, -0.08f, 0.35f}, {0.62f, 0.62f, 0.5f});
    Shape(*head, side < 0 ? "Cheek_L" : "Cheek_R", ball, p.cheek, {side * 0.24f, 0.27f, 0.26f},
          {0.12f, 0.07f, 0.06f});
  }
  Shape(*head, "Nose", ball, p.skin, {0, 0.32f, 0.37f}, {0.09f, 0.08f, 0.08f});
  Shape(*head, "Smile", engine::CreateCapsuleMesh(0.5f, 2.0f, 10, 3), p.pupil, {0, 0.22f, 0.335f}, {0.05f, 0.05f, 0.03f},
        {0, 0, 90});
}

// Clips ----------------------------------------------------------------------

std::shared_ptr<AnimationClip> IdleClip() {
  auto c = std::make_shared<AnimationClip>("Idle", 2.0f, true);
  c->Scale("Body", {{0, {1, 1, 1}}, {1.0f, {1.02f, 1.035f, 1.02f}}, {2.0f, {1, 1, 1}}})
      .Position("Body", {{0, {0, 0.95f, 0}}, {1.0f, {0, 0.965f, 0}}, {2.0f, {0, 0.95f, 0}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {1.0f, {-3, 0, 2}}, {2.0f, {0, 0, 0}}})
      .Rotation("Arm_L", {{0, {0, 0, -6}}, {1.0f, {-4, 0, -9}}, {2.0f, {0, 0, -6}}})
      .Rotation("Arm_R", {{0, {0, 0, 6}}, {1.0f, {-4, 0, 9}}, {2.0f, {0, 0, 6}}})
      .Rotation("Leg_L", {{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}})
      .Rotation("Leg_R", {{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}})
      .Rotation("Body", {{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}});
  return c;
}

// One stride each way in 0.5 s; arms swing against the legs, the body bobs
// twice per stride and leans into the run.
std::shared_ptr<AnimationClip> RunClip() {
  auto c = std::make_shared<AnimationClip>("Run", 0.5f, true);
  c->Rotation("Leg_L", {{0, {40, 0, 0}}, {0.25f, {-40, 0, 0}}, {0.5f, {40, 0, 0}}})
      .Rotation("Leg_R", {{0, {-40, 0, 0}}, {0.25f, {40, 0, 0}}, {0.5f, {-40, 0, 0}}})
      .Rotation("Arm_L", {{0, {-45, 0, -10}}, {0.25f, {40, 0, -10}}, {0.5f, {-45, 0, -10}}})
      .Rotation("Arm_R", {{0, {40, 0, 10}}, {0.25f, {-45, 0, 10}}, {0.5f, {40, 0, 10}}})
      .Position("Body", {{0, {0, 0.95f, 0}},
                         {0.125f, {0, 1.02f, 0}},
                         {0.25f, {0, 0.95f, 0}},
                         {0.375f, {0, 1.02f, 0}},
                         {0.5f, {0, 0.95f, 0}}})
      .Rotation("Body", {{0, {10, 4, 0}}, {0.25f, {10, -4, 0}}, {0.5f, {10, 4, 0}}})
      .Rotation("Head", {{0, {-8, 0, 0}}, {0.5f, {-8, 0, 0}}})
      .Scale("Body", {{0, {1, 1, 1}}, {0.5f, {1, 1, 1}}});
  return c;
}

// The swings are played on their layers at the collector's weight 0.6, over
// the arms of the base layer. A weight blends each joint from the pose below
// towards the clip's, so the keys here are the wanted angles / 0.6, spread
// over the shoulder and the arm joint (one joint could not turn past the half
// circle a blend can reach): at 0.6 the tool goes from over the shoulder,
// head behind the character, to level in front of it.

// The axe: a diagonal chop from over the right shoulder, the body turning
// into it; the blade meets the trunk at 0.5 s.
constexpr float kAxeImpact = 0.5f;
std::shared_ptr<AnimationClip> AxeClip() {
  auto c = std::make_shared<AnimationClip>("AxeMovement", 0.8f, true);
  c->Rotation("Shoulder_R", {{0, {-40, 0, 0}},
                             {0.3f, {-150, 0, 25}},
                             {0.42f, {-100, 0, 15}},
                             {kAxeImpact, {-35, 0, 0}},
                             {0.62f, {-22, 0, -8}},
                             {0.8f, {-40, 0, 0}}},
              KeyInterpolation::Linear)
      .Rotation("Arm_R", {{0, {-35, 0, 10}},
                          {0.3f, {-133, 0, 17}},
                          {0.42f, {-83, 0, 10}},
                          {kAxeImpact, {-32, 0, 0}},
                          {0.62f, {-20, 0, -5}},
                          {0.8f, {-35, 0, 10}}},
                KeyInterpolation::Linear)
      .Rotation("Arm_L", {{0, {-50, 0, -15}}, {0.3f, {-80, 0, -25}}, {kAxeImpact, {-50, 0, 15}}, {0.8f, {-50, 0, -15}}})
      .Rotation("Body", {{0, {6, 0, 0}}, {0.3f, {-10, 42, 0}}, {kAxeImpact, {17, -30, 0}}, {0.8f, {6, 0, 0}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {0.3f, {6, -33, 0}}, {kAxeImpact, {-10, 23, 0}}, {0.8f, {0, 0, 0}}})
      .Event(kAxeImpact, IslandCharacter::kToolHitEvent);
  return c;
}

// The pickaxe: both hands lift it straight overhead and bring it down on the
// rock in front, bending at the waist; the point lands at 0.55 s.
constexpr float kPickaxeImpact = 0.55f;
std::shared_ptr<AnimationClip> PickaxeClip() {
  auto c = std::make_shared<AnimationClip>("Pickaxe", 0.85f, true);
  for (const char* shoulder : {"Shoulder_R", "Shoulder_L"})
    c->Rotation(shoulder, {{0, {-45, 0, 0}},
                           {0.35f, {-155, 0, 0}},
                           {0.47f, {-90, 0, 0}},
                           {kPickaxeImpact, {-22, 0, 0}},
                           {0.68f, {-27, 0, 0}},
                           {0.85f, {-45, 0, 0}}},
                KeyInterpolation::Linear);
  c->Rotation("Arm_R", {{0, {-38, 0, 5}},
                        {0.35f, {-137, 0, 8}},
                        {0.47f, {-77, 0, 6}},
                        {kPickaxeImpact, {-20, 0, -10}},
                        {0.68f, {-23, 0, -10}},
                        {0.85f, {-38, 0, 5}}},
              KeyInterpolation::Linear)
      .Rotation("Arm_L", {{0, {-38, 0, -5}},
                          {0.35f, {-137, 0, -8}},
                          {0.47f, {-77, 0, -6}},
                          {kPickaxeImpact, {-20, 0, 16}},
                          {0.68f, {-23, 0, 16}},
                          {0.85f, {-38, 0, -5}}},
                KeyInterpolation::Linear)
      .Rotation("Body", {{0, {8, 0, 0}}, {0.35f, {-17, 0, 0}}, {kPickaxeImpact, {40, 0, 0}}, {0.85f, {8, 0, 0}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {0.35f, {-17, 0, 0}}, {kPickaxeImpact, {17, 0, 0}}, {0.85f, {0, 0, 0}}})
      .Event(kPickaxeImpact, IslandCharacter::kToolHitEvent);
  return c;
}

std::shared_ptr<const engine::AnimatorController> CharacterController() {
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto idle = IdleClip();
    auto run = RunClip();
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({"MovementSpeed", engine::AnimatorParameterKind::Float, 0.0f});
    engine::AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Locomotion";
    base.states.push_back({"Locomotion", nullptr, "MovementSpeed", {{idle, 0.0f}, {run, 1.0f}}, 1.0f});
    base.states.push_back({"Idle", idle, {}, {}, 1.0f});
    base.states.push_back({"Run", run, {}, {}, 1.0f});
    c->layers.push_back(std::move(base));
    engine::AnimatorLayer axe;
    axe.name = "Axe";
    axe.weight = 0;
    axe.states.push_back({"Empty", nullptr, {}, {}, 1.0f});
    axe.states.push_back({"AxeMovement", AxeClip(), {}, {}, 1.0f});
    c->layers.push_back(std::move(axe));
    engine::AnimatorLayer pick;
    pick.name = "Pickaxe";
    pick.weight = 0;
    pick.states.push_back({"Empty", nullptr, {}, {}, 1.0f});
    pick.states.push_back({"Pickaxe", PickaxeClip(), {}, {}, 1.0f});
    c->layers.push_back(std::move(pick));
    return c;
  }();
  return shared;
}

}  // namespace

IslandCharacter BuildIslandCharacter(engine::Runtime& runtime, GameObject* parent) {
  const Palette p;
  IslandCharacter out;
  out.root = runtime.CreateObject("IslandCharacter", parent);
  GameObject& root = *out.root;

  GameObject* body = Part(root, "Body", {0, 0.95f, 0});
  Shape(*body, "Torso", engine::CreateRoundedBoxMesh({0.78f, 0.78f, 0.52f}, 0.2f, 3), p.shirt, {0, 0.42f, 0});
  Shape(*body, "Shorts", engine::CreateRoundedBoxMesh({0.76f, 0.34f, 0.5f}, 0.14f, 3), p.shorts, {0, 0.02f, 0});
  BuildHead(*body, p);
  BuildArm(*body, "Shoulder_L", "Arm_L", -1.0f, p);
  GameObject* handR = BuildArm(*body, "Shoulder_R", "Arm_R", 1.0f, p);
  BuildLeg(root, "Leg_L", -1.0f, p);
  BuildLeg(root, "Leg_R", 1.0f, p);

  // The grip tilts the handle forward from the line of the arm, so a swing that
  // ends with the arm low brings the head level in front of the chest.
  GameObject* grip = Part(*handR, "Grip", {0, 0, 0}, {37, 0, 0});
  out.axe = BuildTool(*grip, "axe", BuildAxe, p);
  out.pickaxe = BuildTool(*grip, "pickaxe", BuildPickaxe, p);
  out.hand = &Part(*grip, "HitPoint", {0, 0, kHeadReach})->transform();

  out.animator = root.AddComponent<engine::Animator>();
  out.animator->SetController(CharacterController());
  return out;
}

}  // namespace Brenvo::Scenes
