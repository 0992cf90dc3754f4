/*
 * Builds the hub's object tree in one pass, from primitive meshes and flat coloured materials. The
 * order follows what each part needs: the game flow is settled first, then come the camera rig,
 * the world and the UI, and the energy manager is last because it takes both the flow and the UI's
 * texts. The camera control is made before the UI, so its zoom slider is filled in afterwards. The
 * farm island and the energy manager are handed the same flow, so both lead into the same game.
 */
#include "Scenes/HubScene.h"

#include <memory>

#include "Economy/EnergyManager.h"
#include "Economy/Island.h"
#include "Gameplay/CameraControlMovement.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Managers/GameMusicManager.h"
#include "Scenes/SceneLook.h"
#include "UI/UIs/HubUI.h"
#include "UI/UiFactory.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/button.h"

namespace Brenvo::Scenes {

namespace {

constexpr int kIslandScene = Managers::GameFlow::kIslandScene;

// Each call makes a new material. Sharing comes from keeping the returned pointer, as Palette
// does.
std::shared_ptr<engine::Material> Mat(glm::vec4 c, float smooth = 0.2f) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  return m;
}

// Position, scale and rotation are all local to the parent, so pieces of an island are placed from
// the island's centre. Pieces given the same palette entry are handed the same material object.
engine::GameObject* Piece(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> mat, glm::vec3 pos, glm::vec3 scale = {1, 1, 1},
                          glm::vec3 euler = {0, 0, 0}) {
  engine::GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(scale);
  go->transform().SetLocalEulerAngles(euler);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(mat));
  return go;
}

// One instance serves the whole world build. Each piece gets its own shared pointer to its
// material, so the palette itself may end with BuildWorld.
struct Palette {
  std::shared_ptr<engine::Material> sand = Mat({0.96f, 0.86f, 0.62f, 1});
  std::shared_ptr<engine::Material> grass = Mat({0.42f, 0.78f, 0.36f, 1});
  std::shared_ptr<engine::Material> darkGrass = Mat({0.24f, 0.58f, 0.3f, 1});
  std::shared_ptr<engine::Material> trunk = Mat({0.55f, 0.36f, 0.22f, 1});
  std::shared_ptr<engine::Material> stone = Mat({0.93f, 0.72f, 0.3f, 1}, 0.4f);
  std::shared_ptr<engine::Material> roof = Mat({0.86f, 0.3f, 0.28f, 1});
  std::shared_ptr<engine::Material> wall = Mat({1.0f, 0.96f, 0.88f, 1});
  std::shared_ptr<engine::Material> apple = Mat({0.9f, 0.2f, 0.22f, 1}, 0.6f);
  std::shared_ptr<engine::Material> water = Mat({0.18f, 0.55f, 0.86f, 1}, 0.7f);
};

// A round island: a sandy shore with a grass top, at `pos` with `radius`.
engine::GameObject* IslandBase(engine::Runtime& rt, engine::GameObject& parent, const char* name, const Palette& p,
                               glm::vec3 pos, float radius) {
  engine::GameObject* island = rt.CreateObject(name, &parent);
  island->transform().SetLocalPosition(pos);
  // Cylinders are centred on their position. The shore spans y -0.5 to 0.7, so it dips below the
  // water at -0.2, and the grass spans 0.6 to 1.1. That 1.1 is the ground height for whatever
  // stands on an island; changing it here means changing those positions too.
  Piece(*island, "shore", engine::CreateCylinderMesh(radius, 1.2f, 32), p.sand, {0, 0.1f, 0});
  Piece(*island, "grass", engine::CreateCylinderMesh(radius * 0.86f, 0.5f, 32), p.grass, {0, 0.85f, 0});
  return island;
}

// `at` is the foot of the trunk. Every offset grows with `size`, which keeps the parts joined: at
// 0.8 the trunk is 0.96 high with its centre at 0.48, and the leaves start at 0.96.
void Tree(engine::GameObject& island, const Palette& p, glm::vec3 at, float size) {
  Piece(island, "trunk", engine::CreateCylinderMesh(0.18f * size, 1.2f * size, 10), p.trunk, at + glm::vec3(0, 0.6f * size, 0));
  Piece(island, "leaves", engine::CreateConeMesh(0.9f * size, 2.0f * size, 14), p.darkGrass,
        at + glm::vec3(0, 1.2f * size, 0));
}

// Sets `farm` to the farm island's component on every path, so the caller uses it without a null
// check.
void BuildWorld(engine::Runtime& rt, engine::GameObject& root, Island*& farm) {
  const Palette p;
  Piece(root, "water", engine::CreatePlaneMesh({160, 160}, 1), p.water, {0, -0.2f, 10});

  // The play island: the pyramid that waits for the next level.
  engine::GameObject* play = IslandBase(rt, root, "PlayIsland", p, {0, 0, 4}, 6.5f);
  Piece(*play, "pyramid", engine::CreatePyramidMesh(5.0f, 4.5f), p.stone, {0, 1.1f, 1.0f});
  Piece(*play, "eye", engine::CreateSphereMesh(0.45f, 16, 10), p.wall, {0, 3.0f, -0.4f});
  Piece(*play, "apple", engine::CreateSphereMesh(0.5f, 16, 10), p.apple, {-3.2f, 1.6f, -2.4f});
  Piece(*play, "crate", engine::CreateRoundedBoxMesh({1.1f, 1.1f, 1.1f}, 0.15f), p.trunk, {3.0f, 1.65f, -2.6f});
  Tree(*play, p, {-4.2f, 1.1f, 2.0f}, 1.0f);
  Tree(*play, p, {4.4f, 1.1f, 1.6f}, 0.9f);

  // The farm island: the idle island scene's door.
  engine::GameObject* farmIsland = IslandBase(rt, root, "FarmIsland", p, {-9.5f, 0, 17}, 4.8f);
  // The box is 1.6 high around y 1.9, so it stands on the grass at 1.1 and ends at 2.7, where the
  // roof begins.
  Piece(*farmIsland, "house", engine::CreateBoxMesh({2.2f, 1.6f, 2.0f}), p.wall, {0.4f, 1.9f, 0.6f});
  Piece(*farmIsland, "roof", engine::CreatePyramidMesh(2.8f, 1.3f), p.roof, {0.4f, 2.7f, 0.6f});
  Tree(*farmIsland, p, {-2.4f, 1.1f, -1.0f}, 0.8f);
  Tree(*farmIsland, p, {2.6f, 1.1f, -1.6f}, 0.7f);
  farm = farmIsland->AddComponent<Island>();
  farm->arcadeIdleSceneIndex = kIslandScene;
  // Must agree with the radius given to IslandBase above, and the surface height with the top of
  // the grass.
  farm->radius = 4.8f;
  farm->surfaceHeight = 1.1f;

  // A small island for the view.
  engine::GameObject* grove = IslandBase(rt, root, "GroveIsland", p, {10.5f, 0, 20}, 3.6f);
  Tree(*grove, p, {-1.0f, 1.1f, 0.4f}, 1.1f);
  Tree(*grove, p, {1.3f, 1.1f, -0.6f}, 0.8f);
}

}  // namespace

void HubScene::Build(engine::Runtime& runtime) {
  // The run's music starts in whichever scene comes first and plays on.
  GameMusicManager::Place(runtime);
  engine::GameObject* root = runtime.CreateObject("Hub");
  auto* look = root->AddComponent<SceneLook>();
  look->sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky);
  look->sky->SetColor("_Top", {0.3f, 0.62f, 0.98f, 1});
  look->sky->SetColor("_Bottom", {0.82f, 0.94f, 1.0f, 1});
  look->ambient = {0.42f, 0.44f, 0.5f};
  look->fog.enabled = true;
  look->fog.color = {0.78f, 0.9f, 1.0f};
  // From the camera's starting point the centres of the three islands are about 32, 42 and 44
  // units away, so they stay just in front of the fog and only the sea beyond fades.
  look->fog.start = 45;
  look->fog.end = 110;

  // The game root survives scene loads and carries the one game flow; this
  // scene has no other way to reach it than the game manager's façade. On a
  // first start there is no game yet: a flow without collaborators only
  // loads the game scene, whose game manager then sets itself up.
  Interfaces::IGameFlow* flow = nullptr;
  if (auto* gm = Managers::GameManager::Instance) flow = gm->gameObject().GetComponent<Managers::GameFlow>();
  // Covers both a missing game manager and one whose object has no flow, so `flow` is set from
  // here on.
  if (!flow) flow = root->AddComponent<Managers::GameFlow>();

  engine::GameObject* rig = runtime.CreateObject("CameraRig", root);
  rig->SetTag("MainCamera");
  auto* camera = rig->AddComponent<engine::Camera>();
  camera->SetFieldOfView(55.0f);
  camera->SetClipPlanes(0.3f, 300.0f);
  camera->SetClearFlags(engine::CameraClear::Skybox);
  // The position has to be set before LookAt, which aims from where the rig stands. The target is
  // the centre of the play island, seen about 55 degrees downwards.
  rig->transform().SetPosition({0, 26.0f, -14.0f});
  rig->transform().LookAt({0, 0, 4.0f});
  auto* control = rig->AddComponent<CameraControlMovement>();
  control->virtualCamera = camera;
  control->xClampLeft = -9;
  control->xClampRight = 9;
  control->yClampBottom = -22;
  control->yClampTop = 2;

  engine::GameObject* sun = runtime.CreateObject("Sun", root);
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor({1.0f, 0.95f, 0.85f});
  light->SetIntensity(1.0f);
  sun->transform().SetEulerAngles({50, -35, 0});

  Island* farm = nullptr;
  BuildWorld(runtime, *root, farm);
  farm->SetFlow(flow);

  engine::GameObject* canvas = UI::UiFactory::Canvas(runtime, root, "HubCanvas", 10);
  UI::UIs::HubUI* ui = UI::UIs::HubUI::Create(*canvas);
  control->zoomSlider = ui->zoomSlider;
  // The button runs the same handler as the island itself, so both ways in behave alike. The
  // lambda holds a raw pointer, so the button must not be clicked once the island is gone.
  ui->islandBtn->onClick().Add([farm] { farm->OnPointerUp(); });

  auto* energy = root->AddComponent<EnergyManager>();
  energy->energyText = ui->energyText;
  energy->timerText = ui->timerText;
  energy->goldText = ui->goldText;
  energy->playBtnText = ui->playBtnText;
  energy->playBtn = ui->playBtn;
  energy->SetFlow(flow);
  // Until the island scene exists its island and button stay closed.
  const bool islandOpen = runtime.HasScene(kIslandScene);
  // One answer goes to both the manager and the screen, so the two cannot disagree. The farm
  // island is built either way.
  energy->SetIslands(islandOpen);
  ui->SetIslandAvailable(islandOpen);
}

}  // namespace Brenvo::Scenes
