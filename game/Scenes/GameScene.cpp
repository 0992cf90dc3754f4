#include "Scenes/GameScene.h"

#include <memory>
#include <utility>

#include "Data/PlayerSettings.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/DataManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameFlow.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Interfaces/GameplayLinks.h"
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

void BuildStage(engine::Runtime& runtime, engine::GameObject& root, Managers::VfxManager& vfx) {
  engine::GameObject* cameraObject = runtime.CreateObject("Main Camera", &root);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(52.0f);
  camera->SetClearFlags(engine::CameraClear::Skybox);
  cameraObject->transform().SetPosition({0, 17.5f, -13.0f});
  cameraObject->transform().LookAt({0, 0.0f, 13.0f});

  engine::GameObject* sun = runtime.CreateObject("Sun", &root);
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor({1.0f, 0.96f, 0.88f});
  light->SetIntensity(0.95f);
  sun->transform().SetEulerAngles({52, -28, 0});

  if (auto* world = runtime.Service<engine::RenderWorld>()) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky);
    sky->SetColor("_Top", {0.36f, 0.62f, 0.95f, 1});
    sky->SetColor("_Bottom", {0.85f, 0.93f, 1.0f, 1});
    world->SetSkyMaterial(sky);
    world->SetAmbientColor({0.34f, 0.34f, 0.42f});
  }

  // Effects: the merge sparkle and the confetti of a win.
  engine::GameObject* sparkle = runtime.CreateObject("MergeSparkle", &root);
  vfx.vfxPrefab = sparkle->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings s;
  s.burstCount = 18;
  s.maxParticles = 160;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.6f;
  s.speedMin = 3.0f;
  s.speedMax = 6.0f;
  s.sizeMin = 0.15f;
  s.sizeMax = 0.35f;
  s.startColorA = {1, 0.95f, 0.6f, 1};
  s.startColorB = {1, 1, 1, 1};
  s.additive = true;
  s.shape = engine::ParticleShape::Sphere;
  vfx.vfxPrefab->SetSettings(s);

  engine::GameObject* confetti = runtime.CreateObject("Confetti", &root);
  confetti->transform().SetPosition({0, 14, 10});
  confetti->transform().SetEulerAngles({90, 0, 0});
  vfx.confettiFx = confetti->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings c;
  c.duration = 1.5f;
  c.emissionRate = 160;
  c.burstCount = 60;
  c.maxParticles = 400;
  c.lifetimeMin = 1.5f;
  c.lifetimeMax = 2.5f;
  c.speedMin = 2.0f;
  c.speedMax = 6.0f;
  c.sizeMin = 0.2f;
  c.sizeMax = 0.4f;
  c.endAlphaFactor = 0.8f;
  c.gravityModifier = 0.35f;
  c.startColorA = {1.0f, 0.3f, 0.4f, 1};
  c.startColorB = {0.3f, 0.8f, 1.0f, 1};
  c.shape = engine::ParticleShape::Cone;
  c.coneAngle = 50;
  c.shapeRadius = 6;
  vfx.confettiFx->SetSettings(c);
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

void GameScene::Build(engine::Runtime& runtime) {
  Managers::DataManager::Bind(runtime);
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
  LinkTemplates(pool->prefabData, links);
  // Ten at a time: a growth covers a burst of merges without a long hitch.
  pool->SetExtendSize(10);
  root->SetActive(true);
  // A reloaded scene's duplicate removes itself at creation; build the stage
  // only for the game manager that stays.
  if (Managers::GameManager::Instance == game) {
    flow->SetCollaborators(game, levels);
    ui->SetCollaborators(flow, game, levels);
    BuildStage(runtime, *root, *vfx);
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
