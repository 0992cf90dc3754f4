#include "Scenes/GameScene.h"

#include <memory>
#include <string_view>
#include <utility>

#include "Data/PlayerSettings.h"
#include "Economy/Economy.h"
#include "Economy/IAPManager.h"
#include "Interfaces/GameplayLinks.h"
#include "Managers/AudioManager.h"
#include "Managers/CameraManager.h"
#include "Managers/CameraShake.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/DataManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameFlow.h"
#include "Managers/GameMusicManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolLink.h"
#include "Managers/PoolManager.h"
#include "Managers/TaskPanelLink.h"
#include "Managers/TutorialGate.h"
#include "Managers/UIManager.h"
#include "Managers/VfxManager.h"
#include "Managers/VibrationsManager.h"
#include "Scenes/GameTemplates.h"
#include "Tutorial/TutorialOverlay.h"
#include "UI/TermsAndConditionsController.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"

namespace Brenvo::Scenes {

namespace {

// A placed effect from its definition.
engine::ParticleSystem* PlaceEffect(engine::Runtime& runtime, engine::GameObject& root, const EffectDef& def) {
  engine::GameObject* go = runtime.CreateObject(def.name, &root);
  go->transform().SetPosition(def.position);
  go->transform().SetEulerAngles(def.eulerAngles);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->SetSettings(def.settings);
  return effect;
}

void BuildStage(engine::Runtime& runtime, engine::GameObject& root, Managers::VfxManager& vfx,
                Managers::CameraManager& cameras, const GameSceneDef& def) {
  engine::GameObject* cameraObject = runtime.CreateObject("Main Camera", &root);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(def.camera.fieldOfView);
  camera->SetClearFlags(engine::CameraClear::Skybox);
  cameraObject->transform().SetPosition(def.camera.position);
  cameraObject->transform().LookAt(def.camera.lookAt);
  vfx.cameraShake = cameraObject->AddComponent<CameraShake>();
  cameras.horizontalFoV = def.camera.horizontalFoV;
  cameras.minimumVerticalFoV = def.camera.minimumVerticalFoV;
  cameras.SetGameCamera(camera);

  engine::GameObject* sun = runtime.CreateObject("Sun", &root);
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(def.sun.color);
  light->SetIntensity(def.sun.intensity);
  sun->transform().SetEulerAngles(def.sun.eulerAngles);

  if (auto* world = runtime.Service<engine::RenderWorld>()) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky);
    sky->SetColor("_Top", def.sky.top);
    sky->SetColor("_Bottom", def.sky.bottom);
    world->SetSkyMaterial(sky);
    world->SetAmbientColor(def.sky.ambient);
  }

  vfx.vfxPrefab = PlaceEffect(runtime, root, def.mergeSparkle);
  vfx.confettiFx = PlaceEffect(runtime, root, def.confetti);
}

// Hands the links to every component of a fresh copy that wants them.
void LinkCopy(engine::GameObject& copy, const Interfaces::GameplayLinks& links) {
  for (const auto& component : copy.components())
    if (auto* linked = dynamic_cast<Interfaces::ILinked*>(component.get())) linked->Link(links);
  for (engine::Transform* child : copy.transform().children()) LinkCopy(child->gameObject(), links);
}

// Every template's copies are handed the managers' interfaces as they are made.
void LinkTemplates(Data::GamePrefabsData& templates, const Interfaces::GameplayLinks& links) {
  for (Data::PrefabData& entry : templates.PrefabDataList) {
    entry.build = [build = std::move(entry.build), links](engine::Runtime& rt, engine::GameObject* parent) {
      engine::GameObject* copy = build ? build(rt, parent) : nullptr;
      if (copy) LinkCopy(*copy, links);
      return copy;
    };
  }
}

}  // namespace

void GameScene::Build(engine::Runtime& runtime, const GameSceneDef& def) {
  Managers::DataManager::Bind(runtime);
  // Before the game root: its audio manager takes the player's source as its
  // music source. A player from an earlier scene stays; this one removes itself.
  GameMusicManager::Place(runtime);
  // Managers first, the game manager last: it looks them up when it wakes.
  engine::GameObject* root = runtime.CreateObject("GameManager");
  root->SetActive(false);
  root->AddComponent<Managers::EventManager>();
  auto* cards = root->AddComponent<Managers::CardManager>();
  auto* cubes = root->AddComponent<Managers::CubeManager>();
  auto* ui = root->AddComponent<Managers::UIManager>();
  auto* levels = root->AddComponent<Managers::LevelManager>();
  auto* pool = root->AddComponent<Managers::PoolManager>();
  root->AddComponent<Managers::VibrationsManager>();
  auto* audio = root->AddComponent<Managers::AudioManager>();
  root->AddComponent<Data::PlayerSettings>();
  root->AddComponent<Managers::EconomyManager>();
  root->AddComponent<Managers::DataManager>();
  auto* vfx = root->AddComponent<Managers::VfxManager>();
  auto* cameras = root->AddComponent<Managers::CameraManager>();
  auto* flow = root->AddComponent<Managers::GameFlow>();
  auto* gate = root->AddComponent<Managers::TutorialGate>();
  auto* poolLink = root->AddComponent<Managers::PoolLink>();
  auto* panelLink = root->AddComponent<Managers::TaskPanelLink>();
  auto* game = root->AddComponent<Managers::GameManager>();
  poolLink->SetPool(pool);
  panelLink->SetUI(ui);
  pool->prefabData = GameTemplates::All();
  // What the pieces placed in the level talk to, handed to each copy.
  Interfaces::GameplayLinks links;
  links.root = root;
  links.session = game;
  links.board = cubes;
  links.pieces = levels;
  links.pool = poolLink;
  links.sounds = audio;
  links.taskPanel = panelLink;
  links.effects = vfx;
  links.cards = cards;
  links.tutorial = gate;
  links.flow = flow;
  LinkTemplates(pool->prefabData, links);
  pool->SetExtendSize(def.poolExtendSize);
  root->SetActive(true);
  // A reloaded scene's duplicate removes itself at creation; build the stage
  // only for the game manager that stays.
  if (Managers::GameManager::Instance == game) {
    flow->SetCollaborators(game, levels);
    ui->SetCollaborators(flow, game, levels);
    cards->SetCollaborators(game, levels, ui->cardUI);
    // The gold shop of the out-of-moves panel sells through the store.
    auto* iap = ui->levelFailedUI->shop->AddComponent<IAPManager>();
    iap->SetCollaborators(root->AddComponent<Economy>(), ui->goldText, ui->levelFailed);
    ui->levelFailedUI->onPackPressed = [iap](std::string_view id) { iap->Buy(id); };
    BuildStage(runtime, *root, *vfx, *cameras, def);
    // The hub's play already chose to play: the first start from there goes
    // straight into the level, as every later play from the hub does.
    game->playOnStart = runtime.previousScene() == Managers::GameFlow::kHubScene;
  }

  engine::GameObject* tutorial = runtime.CreateObject("TutorialOverlay");
  auto* overlay = tutorial->AddComponent<Tutorial::TutorialOverlay>();
  // Each build brings its own overlay; the tutorial gate of the game root
  // that stays (this build's or the first one's) drives it. The façade is
  // the only way from a reloaded scene to the root that survived.
  if (auto* first = Managers::GameManager::Instance; first && first->TutorialGate) first->TutorialGate->SetOverlay(overlay);
  // Over everything until the player accepts; gone at once in later runs.
  UI::TermsAndConditionsController::Create(runtime, nullptr);
}

}  // namespace Brenvo::Scenes
