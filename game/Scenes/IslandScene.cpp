/*
 * Assembles the whole island scene under one root object, from the scene definition and the
 * island's entry in the game assets. The order of the steps matters: the currency registry comes
 * first, the game flow is found before the screen whose back button uses it, and the camera and
 * the filled pool exist before the character and props that are given them. The inventory point
 * and the announcer are then added to the placed character, and the screen is built last. The
 * helpers above Build each cover one part: the ground with its colliders, the registry and the
 * screen.
 */
#include "Scenes/IslandScene.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "Data/GameAssets.h"
#include "Managers/DataManager.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Managers/GameMusicManager.h"
#include "Managers/PoolManager.h"
#include "Scenes/IslandPlay.h"
#include "Scenes/IslandTemplates.h"
#include "Scenes/SceneLook.h"
#include "TaskSystem/Demo/Announcer.h"
#include "TaskSystem/Demo/Inventory.h"
#include "TaskSystem/Demo/InventoryUI.h"
#include "TaskSystem/Demo/UIItem.h"
#include "TaskSystem/RewardManager.h"
#include "UI/UIs/IslandUI.h"
#include "UI/UiFactory.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/button.h"

namespace Brenvo::Scenes {
namespace {

// A new material on every call; a caller that wants several pieces to share one, like the lawn's
// patches, keeps the result.
std::shared_ptr<engine::Material> Mat(glm::vec4 c, float smooth = 0.15f) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  return m;
}

engine::GameObject* Piece(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> mat, glm::vec3 pos, glm::vec3 scale = {1, 1, 1}) {
  engine::GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(mat));
  return go;
}

// The layers are stacked by height so that none hides or flickers against the next: water at
// -0.35, the top of the shallows at -0.27, sand at 0.4, grass at 0.45 and the patches at 0.485.
// Move one and the others have to be checked.
void BuildGround(engine::GameObject& root, const IslandGroundDef& g) {
  engine::GameObject* ground = root.runtime().CreateObject("Ground", &root);
  Piece(*ground, "water", engine::CreatePlaneMesh({220, 220}, 1), Mat(g.water, 0.7f), {0, -0.35f, 0});
  // A pale ring of shallow water around the beach.
  Piece(*ground, "shallows", engine::CreateCylinderMesh(g.sandRadius + 3.0f, 0.1f, 48), Mat(g.shallows, 0.6f),
        {0, -0.32f, 0});
  Piece(*ground, "sand", engine::CreateCylinderMesh(g.sandRadius, 0.8f, 48), Mat(g.sand), {0, 0.0f, 0});
  Piece(*ground, "grass", engine::CreateCylinderMesh(g.grassRadius, 0.5f, 48), Mat(g.grass), {0, 0.2f, 0});
  // Darker patches break up the lawn so the ground reads as ground.
  auto patch = Mat(g.darkGrass);
  // Each entry is x, z, then the half-widths along x and z. The mesh has a radius of 1, so the
  // last two act directly as scale: the first patch is an ellipse 4.4 by 2.6 units.
  const glm::vec4 patches[] = {{-5.5f, 3.5f, 2.2f, 1.3f}, {4.8f, -3.2f, 2.6f, 1.5f}, {2.5f, 5.8f, 1.6f, 1.0f},
                               {-3.8f, -5.6f, 1.9f, 1.2f}, {6.6f, 2.4f, 1.3f, 0.9f}};
  for (const glm::vec4& p : patches)
    Piece(*ground, "patch", engine::CreateCylinderMesh(1.0f, 0.05f, 20), patch, {p.x, 0.46f, p.y}, {p.z, 1, p.w});

  // What the character walks on: a floor level with the grass, and a low
  // ring of invisible wall along the beach's edge that keeps it out of the sea.
  engine::GameObject* floor = root.runtime().CreateObject("Floor", ground);
  // The box is 1 thick and centred half a unit below floorTop, which puts its upper face exactly
  // at floorTop.
  floor->AddComponent<engine::BoxCollider>(glm::vec3(g.sandRadius * 2, 1.0f, g.sandRadius * 2), glm::vec3(0, g.floorTop - 0.5f, 0));
  const int segments = 24;
  const float ring = g.sandRadius - 0.4f;
  // The side of a 24-sided polygon drawn around the ring, plus 10 percent so that neighbouring
  // walls overlap at the corners. For a ring of 10 the side is about 2.63 and the wall 2.90 long.
  const float length = 2.0f * ring * std::tan(glm::pi<float>() / segments) * 1.1f;
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
    engine::GameObject* wall = root.runtime().CreateObject("Shore", ground);
    // Sine gives x and cosine z, so wall 0 stands at +z and wall 6 at +x. Yawing by the same angle
    // turns each wall's long side along the shore. The wall is 3 high and raised by 1.5, so it
    // starts at floor level.
    wall->transform().SetPosition({std::sin(a) * ring, g.floorTop + 1.5f, std::cos(a) * ring});
    wall->transform().SetEulerAngles({0, glm::degrees(a), 0});
    wall->AddComponent<engine::BoxCollider>(glm::vec3(length, 3.0f, 0.6f));
  }
}

// The registry first: every part of the scene reads amounts from it when it starts.
TaskSystem::RewardManager* PlaceRegistry(engine::GameObject& root, const Data::IslandData& island) {
  auto* registry = root.AddComponent<TaskSystem::RewardManager>();
  // Both lists are filled in the same pass and order, so entry i of each is the same currency.
  for (const auto& c : island.currencies) {
    registry->RewardList.push_back(c.rewardType);
    registry->RewardData.emplace_back(c.rewardType, c.amount);
  }
  registry->ClearList();
  return registry;
}

void BuildScreen(engine::Runtime& runtime, engine::GameObject& root, const Data::IslandData& island,
                 Interfaces::IGameFlow* flow) {
  std::vector<UI::UIs::IslandRowDef> rows;
  // The result of Find is used at once, so every name in the inventory list must also be a known
  // currency.
  for (const std::string& name : island.inventory) rows.push_back({name, island.Find(name)->icon});
  engine::GameObject* canvas = UI::UiFactory::Canvas(runtime, &root, "IslandCanvas", 10);
  UI::UIs::IslandUI* ui = UI::UIs::IslandUI::Create(*canvas, rows);
  auto* inventory = ui->inventoryRows->AddComponent<TaskSystem::Demo::InventoryUI>();
  inventory->background = ui->inventoryPanel;
  // Rows are matched by index: this relies on IslandUI::Create making its rows in the order of the
  // definitions it was given.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* item = ui->rows[i].object->AddComponent<TaskSystem::Demo::UIItem>();
    item->currency = rows[i].currency;
    item->currencyTmp = ui->rows[i].amount;
    inventory->Items.push_back(item);
  }
  // The handler keeps only the flow's pointer, not the local rows or the island data, so the flow
  // has to live as long as the button.
  ui->backBtn->onClick().Add([flow] {
    if (flow) flow->ReturnToHub();
  });
}

}  // namespace

void IslandScene::Build(engine::Runtime& runtime, const IslandSceneDef& def) {
  Managers::DataManager::Bind(runtime);
  GameMusicManager::Place(runtime);
  const Data::IslandData& island = Data::GameAssets::Get().island;

  engine::GameObject* root = runtime.CreateObject("Island");
  // The registry, the look, the pool and, if needed, the flow are all components of this one root
  // object.
  PlaceRegistry(*root, island);

  auto* look = root->AddComponent<SceneLook>();
  look->sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky);
  look->sky->SetColor("_Top", def.sky.top);
  look->sky->SetColor("_Bottom", def.sky.bottom);
  look->ambient = def.sky.ambient;
  look->fog.enabled = true;
  // Fixed here, while the sky's colours come from the definition; a different sky may need a
  // matching fog so that the horizon stays soft.
  look->fog.color = {0.84f, 0.94f, 1.0f};
  look->fog.start = 60;
  look->fog.end = 140;

  // The game root survives scene loads and carries the one game flow; when
  // the island is the first scene there is none yet, and a flow of its own
  // only loads the hub.
  Interfaces::IGameFlow* flow = nullptr;
  // Two cases end in the fallback below: no game manager yet, or one whose object carries no flow.
  // After it, flow is never null.
  if (auto* gm = Managers::GameManager::Instance) flow = gm->gameObject().GetComponent<Managers::GameFlow>();
  if (!flow) flow = root->AddComponent<Managers::GameFlow>();

  engine::GameObject* cameraObject = runtime.CreateObject("Main Camera", root);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(def.camera.fieldOfView);
  camera->SetClipPlanes(0.3f, 300.0f);
  camera->SetClearFlags(engine::CameraClear::Skybox);
  cameraObject->transform().SetPosition(def.camera.position);
  // Has to follow SetPosition, since the direction is worked out from where the camera stands.
  cameraObject->transform().LookAt(def.camera.lookAt);

  engine::GameObject* sun = runtime.CreateObject("Sun", root);
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(def.sun.color);
  light->SetIntensity(def.sun.intensity);
  sun->transform().SetEulerAngles(def.sun.eulerAngles);

  BuildGround(*root, def.ground);

  auto* pool = root->AddComponent<Managers::PoolManager>();
  // The templates are made with the pool itself, so it must exist first, and the list must be set
  // before CreatePool is called.
  pool->prefabData = IslandTemplates::All(island, *pool);
  pool->CreatePool();

  // --- The character and the props are placed here. ---
  // The character also carries the inventory point resources fly into,
  // and the announcer whose notices rise over its head.
  const IslandPlay::Placed play = IslandPlay::Place(runtime, *root, *camera, *pool, def.characterStart, def.play);
  engine::GameObject* character = play.character;
  // A child of the character, so the point that resources fly to moves along with it.
  engine::GameObject* inventoryPoint = runtime.CreateObject("Inventory", character);
  inventoryPoint->transform().SetLocalPosition({0, def.inventoryHeight, 0});
  inventoryPoint->AddComponent<TaskSystem::Demo::Inventory>();
  auto* announcer = character->AddComponent<TaskSystem::Demo::Announcer>();
  for (const auto& c : island.currencies) announcer->rewardNotifies.push_back({c.rewardType, c.icon, 0});
  announcer->msgPrefab = IslandTemplates::kNotice;
  // The same pool the props throw from, already created above.
  announcer->pool = pool;
  announcer->timeSpan = island.notices.timeSpan;
  // --- end of the character and the props ---

  BuildScreen(runtime, *root, island, flow);
}

}  // namespace Brenvo::Scenes
