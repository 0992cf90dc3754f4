#include "Scenes/GameTemplates.h"

#include <algorithm>
#include <memory>

#include "Data/Object/OCubeData.h"
#include "Data/Object/OPrefabInfo.h"
#include "Data/Object/OTransformData.h"
#include "Data/SoundLibrary.h"
#include "Gameplay/Backstop.h"
#include "Gameplay/Cube/CubeCollision.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/DynamicFloatingText.h"
#include "Gameplay/FailTrigger.h"
#include "Gameplay/LavaWave.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/RepoolAfterDelay.h"
#include "Gameplay/TaskCube.h"
#include "Gameplay/TrackerEye.h"
#include "Gameplay/Truck.h"
#include "Managers/CubeManager.h"
#include "Managers/VfxManager.h"
#include "Scenes/FaceMesh.h"
#include "Scenes/LavaMesh.h"
#include "Scenes/FruitModels.h"
#include "Scenes/TruckAnimation.h"
#include "Util/Extensions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

namespace Brenvo::Scenes {
namespace {

using engine::GameObject;
using engine::Runtime;
using Gameplay::Cube::FruitType;

std::shared_ptr<engine::Material> Mat(glm::vec4 c, float smooth = 0.3f, bool transparent = false) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  m->SetTransparent(transparent);
  return m;
}

engine::MeshRenderer* Mesh(GameObject& go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> mat) {
  auto* r = go.AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(mat));
  return r;
}

// A rounded box every copy of a pooled template shows alike, made once per
// thread (as the cube's shells are) and shared: a copy made when its pool
// runs out builds no geometry of its own.
std::shared_ptr<engine::Mesh> SharedRoundedBox(glm::vec3 size, float radius, int segments) {
  struct Made {
    glm::vec3 size;
    float radius;
    int segments;
    std::shared_ptr<engine::Mesh> mesh;
  };
  thread_local std::vector<Made> made;
  for (const Made& m : made)
    if (m.size == size && m.radius == radius && m.segments == segments) return m.mesh;
  auto mesh = engine::CreateRoundedBoxMesh(size, radius, segments);
  made.push_back({size, radius, segments, mesh});
  return mesh;
}

GameObject* Child(GameObject& parent, const char* name, glm::vec3 pos = {0, 0, 0}, glm::vec3 scale = {1, 1, 1},
                  glm::vec3 euler = {0, 0, 0}) {
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(scale);
  go->transform().SetLocalEulerAngles(euler);
  return go;
}

GameObject* Root(Runtime& rt, GameObject* parent, const char* name, int id) {
  GameObject* go = rt.CreateObject(name, parent);
  go->AddComponent<Data::Object::OPrefabInfo>()->prefabID = id;
  return go;
}

// Level pieces take their place from the level data.
GameObject* LevelRoot(Runtime& rt, GameObject* parent, const char* name, int id) {
  GameObject* go = Root(rt, parent, name, id);
  go->AddComponent<Data::Object::OTransformData>();
  return go;
}

engine::BoxCollider* StaticBox(GameObject& parent, const char* name, glm::vec3 center, glm::vec3 size,
                               const std::shared_ptr<engine::Material>& mat, float radius = 0.15f) {
  GameObject* go = Child(parent, name, center);
  auto* col = go->AddComponent<engine::BoxCollider>(size);
  col->SetFriction(0.6f);
  if (mat) Mesh(*go, engine::CreateRoundedBoxMesh(size, radius, 3), mat);
  return col;
}

// A static box whose collider rises to kCatchHeight above the floor while its
// mesh keeps the height it shows; `top` is the shown top (y).
engine::BoxCollider* CatchBox(GameObject& parent, const char* name, glm::vec3 center, glm::vec3 size, float top,
                              const std::shared_ptr<engine::Material>& mat, float radius) {
  const float bottom = top - size.y;
  const float catchTop = std::max(top, GameTemplates::kCatchHeight);
  GameObject* go = Child(parent, name, {center.x, (bottom + catchTop) * 0.5f, center.z});
  auto* col = go->AddComponent<engine::BoxCollider>(glm::vec3(size.x, catchTop - bottom, size.z));
  col->SetFriction(0.6f);
  GameObject* shown = Child(*go, "Shown", {0, (bottom + top) * 0.5f - (bottom + catchTop) * 0.5f, 0});
  Mesh(*shown, engine::CreateRoundedBoxMesh(size, radius, 3), mat);
  return col;
}

// Six labels, one per face, reading from outside the cube.
void FaceLabels(GameObject& body, std::array<engine::TextLabel*, 6>& out, glm::vec4 color) {
  // Forward of each label points into the face (labels read along forward).
  const glm::vec3 eulers[6] = {{0, -90, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 180, 0}, {0, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    GameObject* go = Child(body, "NumberText", {0, 0, 0}, {1, 1, 1}, eulers[i]);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->SetColor(color);
    label->SetAlignment(engine::TextAlign::Center);
    label->SetVerticalAlignment(engine::VerticalAlign::Middle);
    label->SetOneSided(true);  // a face turned away is not read through the glass
    out[static_cast<std::size_t>(i)] = label;
  }
}

// --- cube (id 2) ---

GameObject* BuildCube(Runtime& rt, GameObject* parent) {
  GameObject* root = Root(rt, parent, "Cube", Managers::CubeManager::kCubeId);
  root->SetTag("Cube");
  Util::Extensions::ChangeLayer(*root, "Cube");
  root->transform().SetLocalScale(glm::vec3(4.0f));
  auto* body = root->AddComponent<engine::Rigidbody>();
  // Heavy enough that the ghost merge's hop (a fixed force for one step)
  // lifts about 3 units and, with this drag, lands on the cube it aims at
  // whatever the distance; cubes meet cubes of the same mass, so shots and
  // plain merges play as before.
  body->SetMass(GameTemplates::kCubeMass);
  body->SetDrag(1.0f);
  body->SetAngularDrag(0.6f);
  auto* collider = root->AddComponent<engine::BoxCollider>(glm::vec3(0.319f, 0.36f, 0.31f));
  collider->SetFriction(0.8f);
  collider->SetBounciness(0.05f);
  auto* cube = root->AddComponent<Gameplay::Cube::CubeController>();
  root->AddComponent<Gameplay::Cube::CubeCollision>();
  root->AddComponent<Data::Object::OCubeData>()->cube = cube;
  cube->body = body;
  cube->collision = collider;

  // The shell's scale is 4 (as the pool resets it) on top of the root's 4, so
  // its meshes are a quarter of the collider's box.
  GameObject* shell = Child(*root, "Shell", {0, 0, 0}, glm::vec3(4.0f));
  cube->rend = Mesh(*shell, Gameplay::Cube::CubeController::ShellMesh(glm::vec3(0.08f)),
                    Mat({1.0f, 1.0f, 1.0f, 0.32f}, 0.9f, true));
  GameObject* inside = Child(*shell, "Inside");
  // Clear, colourless glass: the fruit inside keeps its own colour.
  cube->rendCubeInside = Mesh(*inside, Gameplay::Cube::CubeController::ShellMesh(glm::vec3(0.072f)),
                              Mat({1, 1, 1, 0.1f}, 0.5f, true));
  FaceLabels(*shell, cube->numbersText, {1, 1, 1, 1});
  // The number's badge: an opaque plate in the number's colour, so nothing
  // behind shows through the digits; the cube turns it to the camera.
  {
    using Gameplay::Cube::CubeController;
    GameObject* badge = Child(*root, "NumberBadge");
    GameObject* plate = Child(*badge, "Plate");
    cube->badgePlate = Mesh(*plate, SharedRoundedBox({1.0f, CubeController::kBadgeHeight, 0.03f}, 0.015f, 2),
                            Mat({1, 1, 1, 1}, 0.2f));
    // Behind the plate, a rim that only big numbers show.
    GameObject* frame = Child(*badge, "Frame", {0, 0, 0.012f});
    cube->badgeFrame = Mesh(*frame, SharedRoundedBox({1.0f, CubeController::kBadgeHeight + 0.07f, 0.02f}, 0.03f, 2),
                            Mat({0.98f, 0.76f, 0.18f, 1}, 0.7f));
    frame->SetActive(false);
    for (FruitType f : {FruitType::Apple, FruitType::Aubergine, FruitType::Corn}) {
      GameObject* emblem = FruitModels::Build(*badge, f, 0.27f);
      emblem->transform().SetLocalPosition({0, -0.005f, -0.07f});
      emblem->SetActive(false);
      cube->badgeFruit[static_cast<std::size_t>(f)] = emblem;
    }
    GameObject* text = Child(*badge, "BadgeText", {0, 0, -0.017f});
    auto* label = text->AddComponent<engine::TextLabel>();
    label->SetColor({1, 1, 1, 1});
    label->SetFontSize(CubeController::kBadgeHeight * 0.85f);
    label->SetAlignment(engine::TextAlign::Center);
    label->SetVerticalAlignment(engine::VerticalAlign::Middle);
    cube->badge = badge;
    cube->badgeText = label;
  }
  // Fruit visuals, five sizes each, centred in the cube.
  const float sizes[5] = {0.06f, 0.075f, 0.085f, 0.1f, 0.13f};
  for (FruitType f : {FruitType::Apple, FruitType::Aubergine, FruitType::Corn}) {
    auto& list = f == FruitType::Apple ? cube->apple : f == FruitType::Aubergine ? cube->aubergine : cube->corn;
    for (float s : sizes) {
      GameObject* fruit = FruitModels::Build(*shell, f, s);
      fruit->SetActive(false);
      list.push_back(fruit);
    }
  }
  // Wings, shown on winged cubes and flapped by the cube.
  GameObject* wings = Child(*shell, "Wings", {0, 0.02f, 0});
  auto wingMat = Mat({1, 1, 1, 0.95f}, 0.6f);
  auto wingMesh = SharedRoundedBox({0.09f, 0.008f, 0.05f}, 0.004f, 2);
  for (float side : {1.0f, -1.0f}) {
    GameObject* pivot = Child(*wings, side > 0 ? "WingR" : "WingL", {side * 0.04f, 0, 0});
    GameObject* wing = Child(*pivot, "Feather", {side * 0.045f, 0, 0});
    Mesh(*wing, wingMesh, wingMat);
  }
  cube->wingsGameObject = wings;
  wings->SetActive(false);

  GameObject* trail = Child(*root, "Trail");
  cube->trailRenderer = trail->AddComponent<engine::TrailRenderer>();
  cube->trailRenderer->SetTime(0.25f);
  cube->trailRenderer->SetWidth(0.9f, 0.0f);
  cube->SetNumber(2);
  cube->PrepareShells();
  // Each copy paints its shell and badge in colours of its own: the copies of
  // their materials are made here, while the pool builds, not at a copy's
  // first paint in play.
  (void)cube->rend->material();
  (void)cube->badgePlate->material();
  return root;
}

// --- effects ---

GameObject* Burst(Runtime& rt, GameObject* parent, const char* name, int id, int count, float speed, float size,
                  glm::vec4 color, float repoolAfter, float gravity) {
  GameObject* root = Root(rt, parent, name, id);
  auto* ps = root->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings s;
  s.duration = 0.2f;
  s.burstCount = count;
  s.maxParticles = count * 2;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.7f;
  s.speedMin = speed * 0.5f;
  s.speedMax = speed;
  s.sizeMin = size * 0.6f;
  s.sizeMax = size;
  s.endSizeFactor = 0.2f;
  s.startColorA = color;
  s.startColorB = glm::mix(color, glm::vec4(1), 0.5f);
  s.gravityModifier = gravity;
  s.shape = engine::ParticleShape::Sphere;
  s.shapeRadius = 0.4f;
  s.playOnEnable = true;
  ps->SetSettings(s);
  if (repoolAfter > 0) root->AddComponent<Gameplay::RepoolAfterDelay>()->delay = repoolAfter;
  return root;
}

GameObject* BuildFloatingText(Runtime& rt, GameObject* parent) {
  GameObject* root = Root(rt, parent, "FloatingText", Managers::CubeManager::kFloatingTextId);
  GameObject* face = Child(*root, "Label", {0, 0, 0}, {1, 1, 1}, {20, 0, 0});
  auto* label = face->AddComponent<engine::TextLabel>();
  label->SetFontSize(1.6f);
  label->SetAlignment(engine::TextAlign::Center);
  label->SetVerticalAlignment(engine::VerticalAlign::Middle);
  root->AddComponent<DynamicFloatingText>();
  return root;
}

// --- level pieces ---

GameObject* BuildBoard(Runtime& rt, GameObject* parent) {
  GameObject* root = LevelRoot(rt, parent, "Board", GameTemplates::kBoard);
  const float length = GameTemplates::kBoardFarZ - GameTemplates::kBoardNearZ;
  // The board object sits at kBoardOriginZ; its parts are placed relative to it.
  const float midZ = (GameTemplates::kBoardFarZ + GameTemplates::kBoardNearZ) * 0.5f - GameTemplates::kBoardOriginZ;
  const float w = GameTemplates::kLaneHalfWidth;
  // Thick slabs: a cube pressed down hard (a pile, a landing hop) is pushed
  // back out of the floor, never through it. The top stays at y = 0.
  const float floorDepth = GameTemplates::kFloorDepth;
  StaticBox(*root, "Floor", {0, -floorDepth * 0.5f, midZ}, {w * 2, floorDepth, length}, Mat({0.3f, 0.29f, 0.46f, 1}, 0.35f), 0.2f);
  auto railMat = Mat({0.93f, 0.5f, 0.72f, 1}, 0.6f);
  const float rail = GameTemplates::kRailThickness;
  CatchBox(*root, "RailLeft", {-w - rail * 0.5f, 0, midZ}, {rail, 1.9f, length}, 1.4f, railMat, 0.25f);
  CatchBox(*root, "RailRight", {w + rail * 0.5f, 0, midZ}, {rail, 1.9f, length}, 1.4f, railMat, 0.25f);
  // The low wall behind the shooter that keeps rebounds on the board.
  const float backZ = GameTemplates::kBoardNearZ - GameTemplates::kBackstopThickness * 0.5f - GameTemplates::kBoardOriginZ;
  CatchBox(*root, "Backstop", {0, 0, backZ},
           {(w + rail) * 2, GameTemplates::kBackstopHeight + floorDepth * 0.25f, GameTemplates::kBackstopThickness},
           GameTemplates::kBackstopHeight, railMat, 0.2f)
      ->gameObject()
      .AddComponent<Gameplay::Backstop>();
  // Lane stripes: depth cues for aiming.
  auto stripeMat = Mat({0.38f, 0.37f, 0.56f, 1}, 0.2f);
  auto stripeMesh = engine::CreateBoxMesh({w * 2 - 0.4f, 0.02f, 0.25f});
  for (float z = 3.5f; z < GameTemplates::kBoardFarZ - 1; z += 3.0f)
    Mesh(*Child(*root, "Stripe", {0, 0.01f, z - GameTemplates::kBoardOriginZ}), stripeMesh, stripeMat);
  // The shot line: where the shooter's cube must pass z > 3.5 to count.
  Mesh(*Child(*root, "LaunchLine", {0, 0.015f, 3.5f - GameTemplates::kBoardOriginZ}), engine::CreateBoxMesh({w * 2 - 0.2f, 0.02f, 0.12f}),
       Mat({0.95f, 0.45f, 0.35f, 1}, 0.1f));
  // Lava on both sides.
  auto lavaMesh = LavaMesh::Create({14.0f, length + 30.0f});
  for (float side : {-1.0f, 1.0f}) {
    GameObject* lava = Child(*root, "Lava", {side * (w + 7.6f), -1.6f, midZ + 8});
    auto* surface = Mesh(*lava, lavaMesh, Mat({1.0f, 0.42f, 0.06f, 1}, 0.7f));
    surface->material().SetEmission({0.35f, 0.08f, 0.0f});
    lava->AddComponent<LavaWave>()->mr = surface;
  }
  return root;
}

GameObject* BuildShooter(Runtime& rt, GameObject* parent) {
  GameObject* root = LevelRoot(rt, parent, "shooter", GameTemplates::kShooter);
  auto* movement = root->AddComponent<Gameplay::Player::PlayerMovement>();
  root->AddComponent<Gameplay::Player::PlayerController>();
  GameObject* visual = Child(*root, "ShooterVisual");
  movement->visualTransform = &visual->transform();
  // Its own few pieces, the cube held and the next one: holding a cube allocates nothing.
  visual->transform().ReserveChildren(8);
  // The launcher pad under the waiting cube, moving with it.
  GameObject* pad = Child(*visual, "Pad", {0, 0.06f, -0.2f});
  Mesh(*pad, engine::CreateRoundedBoxMesh({2.4f, 0.12f, 2.4f}, 0.06f, 3), Mat({0.3f, 0.75f, 0.95f, 1}, 0.7f));
  GameObject* aim = Child(*visual, "AimLine", {0, 0.05f, 0});
  auto* line = aim->AddComponent<engine::LineRenderer>();
  line->SetUseWorldSpace(false);
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 1.4f});
  line->SetPosition(1, {0, 0, 14.0f});
  line->SetWidth(0.16f, 0.04f);
  line->SetColors({1, 1, 1, 0.55f}, {1, 1, 1, 0.0f});
  return root;
}

TaskCube* BuildTaskCube(GameObject& parent, glm::vec3 at) {
  GameObject* go = Child(parent, "TaskCube", at);
  auto* task = go->AddComponent<TaskCube>();
  task->rend = Mesh(*go, engine::CreateRoundedBoxMesh(glm::vec3(1.5f), 0.25f, 3), Mat({1, 1, 1, 0.55f}, 0.8f, true));
  (void)task->rend->material();  // its own copy now, not at the first task's paint
  const glm::vec3 eulers[4] = {{0, 0, 0}, {0, 180, 0}, {0, -90, 0}, {0, 90, 0}};
  const glm::vec3 offsets[4] = {{0, 0, -0.76f}, {0, 0, 0.76f}, {0.76f, 0, 0}, {-0.76f, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    GameObject* l = Child(*go, "TaskNumber", offsets[i] + glm::vec3(0, -0.42f, 0), {1, 1, 1}, eulers[i]);
    auto* label = l->AddComponent<engine::TextLabel>();
    label->SetFontSize(0.5f);
    label->SetAlignment(engine::TextAlign::Center);
    label->SetVerticalAlignment(engine::VerticalAlign::Middle);
    task->labels.push_back(label);
  }
  for (FruitType f : {FruitType::Apple, FruitType::Aubergine, FruitType::Corn}) {
    auto& list = f == FruitType::Apple ? task->apple : f == FruitType::Aubergine ? task->orange : task->corn;
    for (int i = 0; i < 7; ++i) {
      GameObject* fruit = FruitModels::Build(*go, f, 0.55f + 0.05f * static_cast<float>(i));
      fruit->transform().SetLocalPosition({0, 0.15f, 0});
      fruit->SetActive(false);
      list.push_back(fruit);
    }
  }
  task->changeAudioSource = go->AddComponent<engine::AudioSource>();
  task->changeAudioSource->SetClip(Data::SoundLibrary::Clip("CardSelect"));
  task->changeAudioSource->SetVolume(0.3f);
  go->SetActive(false);
  return task;
}

// Sandstone courses for the pyramid's body: the anger scrolls them upwards.
engine::TextureId SandstoneTexture(Runtime& rt) {
  auto* store = rt.Service<engine::TextureStore>();
  if (!store) return engine::kWhiteTexture;
  engine::Image image(64, 64);
  for (int y = 0; y < 64; ++y) {
    const int course = y / 16;
    const bool mortar = y % 16 == 0;
    for (int x = 0; x < 64; ++x) {
      const bool joint = (x + (course % 2) * 16) % 32 == 0;
      const float shade = mortar || joint ? 0.78f : 1.0f - 0.04f * static_cast<float>((x * 7 + y * 13) % 3);
      std::uint8_t* px = image.Pixel(x, y);
      px[0] = px[1] = px[2] = static_cast<std::uint8_t>(255.0f * shade);
      px[3] = 255;
    }
  }
  return store->CreateTexture(image, true);
}

GameObject* BuildPyramid(Runtime& rt, GameObject* parent) {
  GameObject* root = LevelRoot(rt, parent, "Pyramid", GameTemplates::kPyramid);
  auto* pyramid = root->AddComponent<Gameplay::Pyramid::PyramidManager>();
  GameObject* body = Child(*root, "PyramidBody", {0, -1.0f, 0});
  pyramid->pyramidBody = Mesh(*body, engine::CreatePyramidMesh(15.0f, 13.0f), Mat({0.86f, 0.62f, 0.32f, 1}, 0.25f));
  pyramid->pyramidBody->material().SetMainTexture(SandstoneTexture(rt));
  pyramid->pyramidBody->material().SetMainTextureScale({4, 4});
  // The head: a face on the pyramid's front with eyes that narrow with anger.
  // The head turns about an upright pivot (the laser's tilt, the happy
  // spin); the face under it lies on the sloping front.
  GameObject* pivot = Child(*root, "Head", {0, 6.2f, -3.6f});
  pyramid->head = pivot->AddComponent<Gameplay::TrackerEye>();
  GameObject* head = Child(*pivot, "HeadFace", {0, 0, 0}, {1, 1, 1}, {30, 0, 0});
  pyramid->pyramidEye = &Child(*head, "PyramidEye", {0, 0, -0.6f})->transform();
  auto eyeWhite = Mat({1, 1, 1, 1}, 0.6f);
  auto pupil = Mat({0.12f, 0.1f, 0.2f, 1}, 0.8f);
  auto sphere = engine::CreateSphereMesh(0.5f, 18, 12);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = Child(*head, "Eye", {side * 1.3f, 0, 0}, {1.5f, 1.5f, 0.5f});
    Mesh(*eye, sphere, eyeWhite);
    GameObject* p = Child(*eye, "Pupil", {0, 0, -0.4f}, {0.5f, 0.5f, 0.4f});
    Mesh(*p, sphere, pupil);
  }
  // Brows and mouth: the anger blend shape of the head.
  GameObject* face = Child(*head, "Face", {0, -0.2f, -0.3f}, {1.1f, 1.1f, 1.1f});
  pyramid->headRig = Mesh(*face, FaceMesh::Create(), Mat({0.35f, 0.2f, 0.12f, 1}, 0.3f));
  pyramid->pyramidSwallowPoint = &Child(*root, "SwallowPoint", {0, 3.5f, -4.5f})->transform();
  // Hands: a kinematic bar across the lane's far end; they push the board.
  GameObject* hands = Child(*root, "Pyramid_Hands", {0, 0.7f, GameTemplates::kBoardFarZ - GameTemplates::kPyramidZ - 0.9f});
  auto* handsBody = hands->AddComponent<engine::Rigidbody>();
  handsBody->SetIsKinematic(true);
  hands->AddComponent<engine::BoxCollider>(glm::vec3(GameTemplates::kLaneHalfWidth * 2, 1.6f, 1.2f));
  Mesh(*hands, engine::CreateRoundedBoxMesh({GameTemplates::kLaneHalfWidth * 2, 1.6f, 1.2f}, 0.5f, 3),
       Mat({0.85f, 0.62f, 0.3f, 1}, 0.3f));
  pyramid->hands = &hands->transform();
  // Task cubes in a row across the pyramid's face.
  for (int i = 0; i < 6; ++i) {
    const float x = (static_cast<float>(i) - 2.5f) * 1.85f;
    pyramid->taskCubes.push_back(BuildTaskCube(*root, {x, 2.6f, -6.2f}));
  }
  GameObject* combo = Child(*root, "comboText", {0, 4.15f, -6.6f}, {1, 1, 1}, {20, 0, 0});
  pyramid->comboText = combo->AddComponent<engine::TextLabel>();
  pyramid->comboText->SetFontSize(8.0f);  // shown at scale 0.15 by the caption animation
  pyramid->comboText->SetAlignment(engine::TextAlign::Center);
  pyramid->comboText->SetVerticalAlignment(engine::VerticalAlign::Middle);
  // The truck beside the pyramid: body, cabin and wheels.
  GameObject* truck = Child(*root, "Truck", {9.0f, -0.6f, -2.0f});
  Mesh(*Child(*truck, "Bed", {0, 0.6f, 0.8f}), engine::CreateRoundedBoxMesh({2.2f, 1.2f, 3.0f}, 0.15f, 2),
       Mat({0.95f, 0.35f, 0.3f, 1}, 0.4f));
  Mesh(*Child(*truck, "Cabin", {0, 0.9f, -1.3f}), engine::CreateRoundedBoxMesh({2.2f, 1.8f, 1.4f}, 0.2f, 2),
       Mat({0.3f, 0.6f, 0.95f, 1}, 0.6f));
  auto wheel = engine::CreateCylinderMesh(0.45f, 0.4f, 14);
  auto tyre = Mat({0.15f, 0.15f, 0.18f, 1}, 0.2f);
  int wheels = 0;
  for (float x : {-1.15f, 1.15f})
    for (float z : {-1.2f, 1.3f}) {
      const std::string name = "Wheel" + std::to_string(wheels++);
      Mesh(*Child(*truck, name.c_str(), {x, 0, z}, {1, 1, 1}, {0, 0, 90}), wheel, tyre);
    }
  pyramid->truck = truck->AddComponent<Truck>();
  pyramid->truck->animator = truck->AddComponent<engine::Animator>();
  pyramid->truck->animator->SetController(TruckAnimation());
  return root;
}

// --- laser pieces (ids 6 and 7) ---

GameObject* BuildLaserBeam(Runtime& rt, GameObject* parent) {
  GameObject* root = Root(rt, parent, "LaserBeam", Data::TemplateId::LaserBeam);
  auto* line = root->AddComponent<engine::LineRenderer>();
  line->SetUseWorldSpace(true);
  line->SetWidth(0.3f, 0.2f);
  // Plain red over the bright sand and sky, where a glow would wash out.
  line->SetColors({1.0f, 0.12f, 0.08f, 1}, {1.0f, 0.35f, 0.15f, 1});
  line->SetPositionCount(2);
  return root;
}

GameObject* BuildLaserParticle(Runtime& rt, GameObject* parent) {
  GameObject* root = Root(rt, parent, "LaserParticle", Data::TemplateId::LaserParticle);
  auto* ps = root->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.playOnEnable = true;
  s.maxParticles = 48;
  s.emissionRate = 40;
  s.lifetimeMin = 0.2f;
  s.lifetimeMax = 0.4f;
  s.speedMin = 2.0f;
  s.speedMax = 5.0f;
  s.sizeMin = 0.25f;
  s.sizeMax = 0.5f;
  s.endSizeFactor = 0.3f;
  s.startColorA = {1.0f, 0.3f, 0.15f, 1};
  s.startColorB = {1.0f, 0.9f, 0.5f, 1};
  s.shape = engine::ParticleShape::Cone;
  s.coneAngle = 40;
  s.additive = true;
  ps->SetSettings(s);
  return root;
}

GameObject* BuildFailTrigger(Runtime& rt, GameObject* parent) {
  GameObject* root = LevelRoot(rt, parent, "FailTrigger", GameTemplates::kFailTrigger);
  auto* col = root->AddComponent<engine::BoxCollider>(glm::vec3(80.0f, 2.0f, 90.0f));
  col->SetIsTrigger(true);
  root->AddComponent<Gameplay::FailTrigger>();
  return root;
}

}  // namespace

Data::GamePrefabsData GameTemplates::All() {
  Data::GamePrefabsData data;
  auto add = [&](int id, const char* name, int size, Data::PrefabData::Factory build) {
    data.PrefabDataList.push_back(Data::PrefabData{id, name, size, std::move(build), true});
  };
  // 40 cubes cover a crowded board plus the shooter; growth beyond is logged.
  add(Managers::CubeManager::kCubeId, "Cube", 40, BuildCube);
  add(Managers::CubeManager::kMergeBurstId, "MergeBurst", 6, [](Runtime& rt, GameObject* p) {
    return Burst(rt, p, "MergeBurst", Managers::CubeManager::kMergeBurstId, 28, 7.0f, 0.35f, {1, 1, 1, 0.6f}, 1.0f, 0.6f);
  });
  // A finished level bursts every board cube at once: as many as the cubes.
  add(Managers::VfxManager::kExplosionId, "Explosion", 40, [](Runtime& rt, GameObject* p) {
    return Burst(rt, p, "Explosion", Managers::VfxManager::kExplosionId, 36, 9.0f, 0.45f, {1.0f, 0.6f, 0.2f, 1}, 0, 0.3f);
  });
  // One beam and one spark per board cube.
  add(Data::TemplateId::LaserBeam, "LaserBeam", 20, BuildLaserBeam);
  add(Data::TemplateId::LaserParticle, "LaserParticle", 20, BuildLaserParticle);
  add(Managers::CubeManager::kFloatingTextId, "FloatingText", 6, BuildFloatingText);
  add(Gameplay::FailTrigger::kFallEffectId, "FallSplash", 2, [](Runtime& rt, GameObject* p) {
    return Burst(rt, p, "FallSplash", Gameplay::FailTrigger::kFallEffectId, 40, 8.0f, 0.5f, {1.0f, 0.45f, 0.1f, 1}, 1.5f, 1.0f);
  });
  add(kBoard, "Board", 1, BuildBoard);
  add(kShooter, "Shooter", 1, BuildShooter);
  add(kPyramid, "Pyramid", 1, BuildPyramid);
  add(kFailTrigger, "FailTrigger", 1, BuildFailTrigger);
  return data;
}

}  // namespace Brenvo::Scenes
