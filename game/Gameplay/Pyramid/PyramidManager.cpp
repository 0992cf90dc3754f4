#include "Gameplay/Pyramid/PyramidManager.h"

#include <algorithm>
#include <memory>

#include "Data/Object/OPrefabInfo.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/TaskCube.h"
#include "Gameplay/Truck.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/UIManager.h"
#include "Managers/VfxManager.h"
#include "Tutorial/TutorialOverlay.h"
#include "Tweens/TweenAccessors.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Pyramid {

using Managers::GameManager;
using Managers::GameState;

PyramidManager* PyramidManager::Instance = nullptr;

namespace {
Player::PlayerMovement* Movement() {
  auto* gm = GameManager::Instance;
  auto* player = gm && gm->LevelManager ? gm->LevelManager->currentPlayer : nullptr;
  return player ? player->PlayerMovement() : nullptr;
}

void RetireCube(Cube::CubeController& cube) {
  if (auto* gm = GameManager::Instance; gm && gm->CubeManager) gm->CubeManager->ReturnCube(cube);
}
}  // namespace

PyramidManager::PyramidManager() {
  WantsUpdates(engine::kUpdate);
  RegisterMethod("LevelEnding", [this] { LevelEnding(); });
  RegisterMethod("EnableLevelEndPanel", [this] { EnableLevelEndPanel(); });
}

void PyramidManager::Awake() { Instance = this; }

void PyramidManager::OnDisable() {
  CancelInvoke();
  levelEndingScheduled_ = false;
}

void PyramidManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// --- task definition ---

void PyramidManager::DefineTask() {
  auto* gm = GameManager::Instance;
  if (!gm) return;
  ResetTaskControlLists();
  if (gm->UIManager) gm->UIManager->ClearTasks();
  levelEndingScheduled_ = false;
  if (GameManager::MainTutorialPlayed()) {
    if (gm->UIManager) gm->UIManager->SetTaskPanelVisible(true);
    engine::Log::Info("tut2");
    auto& progress = *gm->GameData.playerData;
    const auto& tasks = gm->LevelManager ? gm->LevelManager->tasks : std::vector<Data::PyramidTask>{};
    if (tasks.empty()) {
      engine::Log::Error("there are no tasks to play");
      return;
    }
    if (progress.currentLevel > static_cast<int>(tasks.size()) || progress.currentLevel < 1) {
      progress.currentLevel = 1;
      gm->SavePlayerData();
    }
    if (progress.currentLevel % 2 == 0) engine::Log::Info("show ad");
    currentTask = tasks[static_cast<std::size_t>(progress.currentLevel - 1)];
    gm->currentTaskMoveCount = currentTask->numberOfMoves;
  } else {
    currentTask = Data::PyramidTask::Tutorial();
    engine::Log::Info("tut");
    gm->currentTaskMoveCount = currentTask->numberOfMoves;
  }
  if (gm->UIManager) gm->UIManager->SetMovesText(currentTask->numberOfMoves);
  DisableAllTaskCubes();
  std::size_t k = 0;
  for (const auto& requirement : currentTask->requirements) {
    for (int number : requirement.taskList) {
      if (k < taskCubes.size() && taskCubes[k]) taskCubes[k]->Setup(number, requirement.fruitType);
      if (gm->UIManager) gm->UIManager->TaskUiSetup(number, requirement.fruitType);
      ++k;
    }
  }
  if (auto* movement = Movement()) {
    movement->canMove = true;
    movement->canShoot = true;
  }
}

void PyramidManager::DefineAndCheckCompleted() {
  DefineTask();
  CheckTaskCompleted();
}

void PyramidManager::DisableAllTaskCubes() {
  for (TaskCube* t : taskCubes)
    if (t) t->gameObject().SetActive(false);
}

// --- delivery and completion ---

bool PyramidManager::IsDelivered(int number, FruitType fruit) const {
  return std::find(_listOfCompletedNumbers.begin(), _listOfCompletedNumbers.end(), std::make_pair(number, fruit)) !=
         _listOfCompletedNumbers.end();
}

void PyramidManager::CheckTaskCompleted() {
  auto* gm = GameManager::Instance;
  if (!currentTask || !gm || !gm->CubeManager) return;
  const std::vector<CubeController*> board = gm->CubeManager->cubesInScene();
  for (CubeController* cube : board) {
    for (const auto& requirement : currentTask->requirements) {
      if (!cube->gameObject().activeSelf()) break;  // delivered by an earlier requirement
      const bool listed =
          std::find(requirement.taskList.begin(), requirement.taskList.end(), cube->number) != requirement.taskList.end();
      if (!listed || requirement.fruitType != cube->fruitType || IsDelivered(cube->number, cube->fruitType)) continue;
      _listOfCompletedNumbers.emplace_back(cube->number, cube->fruitType);
      glm::vec3 screen{0.0f};
      if (auto* camera = engine::Camera::main(runtime())) screen = camera->WorldToScreenPoint(cube->transform().position());
      cube->transform().SetLocalScale(glm::vec3(0.0f));
      cube->gameObject().SetActive(false);
      SendCubeToTask(*cube, requirement.fruitType);
      if (gm->UIManager) gm->UIManager->CloseTaskImage(requirement.fruitType, screen, cube->number);
    }
  }
  // The delivered list is only cleared when the level ends, so a merge in the
  // next 2 s finds the task complete again: end each level once.
  if (AreAllRequirementsCompleted() && !levelEndingScheduled_) {
    levelEndingScheduled_ = true;
    Invoke("LevelEnding", 2.0f);
  }
}

void PyramidManager::SendCubeToTask(CubeController& cube, FruitType /*fruitType*/) {
  auto* gm = GameManager::Instance;
  if (gm && gm->CubeManager) gm->CubeManager->RemoveFromBoard(&cube);
  if (cube.collision) cube.collision->SetIsTrigger(true);
  if (cube.body) cube.body->SetIsKinematic(true);
  // The cube is hidden by now; the sequence only times the sound and its
  // return to the pool, so it runs on the manager and reaches the cube
  // through a handle.
  engine::Handle<CubeController> handle(&cube);
  const glm::vec3 swallow =
      pyramidSwallowPoint ? pyramidSwallowPoint->position() : cube.transform().position() + glm::vec3(0, 0, 10);
  auto seq = engine::Tween::Sequence(runtime());
  seq.AppendInterval(1.5f);  // the rise (1 s) and the turn (0.5 s)
  seq.AppendCallback([] {
    if (auto* g = GameManager::Instance; g && g->AudioManager) g->AudioManager->Play("CubesToPyramid");
  });
  seq.AppendInterval(1.0f);  // the jump into the pyramid
  seq.AppendCallback([handle, swallow] {
    auto* c = handle.Get();
    // Pooled meanwhile (a level clear) and maybe lent out again: the handle
    // reads empty, the cube is not ours any more.
    if (!c) return;
    c->transform().SetPosition(swallow);
    if (c->collision) c->collision->SetIsTrigger(false);
    if (c->body) c->body->SetIsKinematic(false);
    RetireCube(*c);
  });
  seq.SetTarget(this);
}

bool PyramidManager::AreAllRequirementsCompleted() const {
  if (!currentTask) return false;
  for (const auto& requirement : currentTask->requirements)
    for (int n : requirement.taskList)
      if (!IsDelivered(n, requirement.fruitType)) return false;
  return true;
}

void PyramidManager::LevelEnding() {
  if (auto* movement = Movement()) {
    movement->canMove = false;
    movement->canShoot = false;
  }
  if (truck) truck->StartGo();
  Invoke("EnableLevelEndPanel", 4.0f);
  CompleteTask();
  ResetTaskControlLists();
  levelEndingScheduled_ = false;
}

void PyramidManager::CompleteTask() {
  auto* gm = GameManager::Instance;
  if (!gm) return;
  if (!GameManager::MainTutorialPlayed()) {
    gm->FinishTutorial();
    if (auto* movement = Movement()) {
      movement->canMove = true;
      movement->canShoot = true;
    }
  } else if (gm->CurrentState() != GameState::InGame) {
    gm->GameData = gm->ResetAllData();
    return;
  }
  if (gm->AudioManager) gm->AudioManager->Play("TaskCompleted");
  if (gm->VfxManager) gm->VfxManager->PlayConfetti();
  if (gm->GameData.playerData) gm->GameData.playerData->currentLevel += 1;
  if (gm->CubeManager) gm->CubeManager->SaveCubes();
  runtime().StartAsync(DestroyCubesAsync());
}

void PyramidManager::EnableLevelEndPanel() {
  auto* gm = GameManager::Instance;
  if (gm && gm->UIManager) gm->UIManager->ShowLevelEnd();
}

void PyramidManager::UpdateComboText(int combo) {
  if (!comboText) return;
  const std::string_view caption = Util::Constants::ComboTexts::For(combo);
  comboText->SetColor({1, 1, 1, 1});
  comboText->SetText(caption);
  engine::Tween::KillByTarget(comboText->gameObject());
  engine::Tween::KillByTarget(*comboText);
  comboText->transform().SetLocalScale(glm::vec3(0.15f));
  engine::Tween::PunchScale(comboText->transform(), glm::vec3(0.1f), 0.6f, 4, 0.4f).SetEase(engine::Ease::InOutElastic);
  auto* gm = GameManager::Instance;
  const float countdown = gm && gm->CubeManager ? gm->CubeManager->comboCountdown : 2.0f;
  engine::Tween::Color(*comboText, glm::vec4(1, 1, 1, 0), countdown).SetDelay(countdown * 0.5f);
}

void PyramidManager::ClearComboText() {
  if (comboText) comboText->SetText("");
}

// --- mood ---

float PyramidManager::BoostValue() const {
  auto* gm = GameManager::Instance;
  if (!gm || !gm->CardManager || !gm->GameData.playerData) return 0;
  const int count = gm->GameData.playerData->BoostCount(Data::Boost::kCalmPyramid).value_or(0);
  for (const auto& b : gm->CardManager->allBoosts)
    if (b.id == Data::Boost::kCalmPyramid) return static_cast<float>(count * b.affectValue);
  return 0;
}

float PyramidManager::CalculateAnger(float taskMax, float boostValue) const {
  auto* gm = GameManager::Instance;
  const float cubes = gm && gm->CubeManager ? static_cast<float>(gm->CubeManager->cubesInScene().size()) : 0.0f;
  const float capacity = taskMax + boostValue;
  return capacity > 0 ? cubes / capacity * 100.0f : 0.0f;
}

float PyramidManager::mapValue(float mainValue, float inValueMin, float inValueMax, float outValueMin, float outValueMax) {
  return (mainValue - inValueMin) * (outValueMax - outValueMin) / (inValueMax - inValueMin) + outValueMin;
}

void PyramidManager::Update() {
  if (!currentTask) return;
  const float boost = BoostValue();
  const float target = CalculateAnger(static_cast<float>(currentTask->maxCubeCount), boost);
  _currentBarValue += (target - _currentBarValue) * std::clamp(3.0f * runtime().time().deltaTime, 0.0f, 1.0f);
  const int limit = (currentTask->maxCubeCount + static_cast<int>(boost)) * 100;
  _currentBarValue = std::min(_currentBarValue, static_cast<float>(limit));
  ApplyMood();
}

void PyramidManager::ApplyMood() {
  if (headRig) headRig->SetBlendShapeWeight(0, _currentBarValue);
  if (pyramidBody) pyramidBody->material().SetMainTextureOffset({0, _currentBarValue / 100.0f * 0.5f});
  const float t = std::clamp(mapValue(_currentBarValue / 100.0f, 0, maxColor, 0, maxColor), 0.0f, 1.0f);
  for (engine::MeshRenderer* lava : lavaRenderers)
    if (lava) lava->material().SetColor(lavaStableColor + (lavaAngryColor - lavaStableColor) * t);
  if (auto* world = runtime().Service<engine::RenderWorld>(); world && world->skyMaterial()) {
    world->skyMaterial()->SetColor("_Top", skyTopStableColor + (skyTopAngryColor - skyTopStableColor) * t);
    world->skyMaterial()->SetColor("_Bottom", skyBottomStableColor + (skyBottomAngryColor - skyBottomStableColor) * t);
  }
}

void PyramidManager::CheckIsAngry() {
  auto* gm = GameManager::Instance;
  if (!currentTask || !gm) return;
  const float anger = CalculateAnger(static_cast<float>(currentTask->maxCubeCount), BoostValue());
  if (GameManager::MainTutorialPlayed() && anger >= 100) Push();
  auto& progress = *gm->GameData.playerData;
  if (!progress.playedHandPushTutorial && anger >= 80) {
    progress.playedHandPushTutorial = true;
    gm->SerializeAllData();
    if (auto* overlay = Tutorial::TutorialOverlay::Instance()) overlay->LoadTutorial("PushTutorial", true);
  }
}

// --- push and clear-out ---

void PyramidManager::Push() {
  if (handsPushing || !hands) return;
  handsPushing = true;
  if (auto* gm = GameManager::Instance; gm && gm->AudioManager) gm->AudioManager->Play("HandsPush");
  engine::Handle<PyramidManager> self(this);
  engine::Tween::PunchPosition(*hands, {0, 0, -0.5f}, 2.5f, 0, 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* me = self.Get()) me->handsPushing = false;
      });
}

engine::Routine PyramidManager::DestroyCubesAsync() {
  auto* gm = GameManager::Instance;
  if (!gm || !gm->CubeManager) co_return;
  std::vector<CubeController*> taken = gm->CubeManager->TakeBoard();
  gm->CubeManager->SaveCubes();
  if (gm->AudioManager) gm->AudioManager->Play("PyramidLaser");
  if (gm->LevelManager && gm->LevelManager->currentPlayer && gm->LevelManager->currentPlayer->currentCube)
    gm->LevelManager->currentPlayer->currentCube->gameObject().SetActive(false);
  auto pending = std::make_shared<int>(static_cast<int>(taken.size()));
  for (CubeController* cube : taken)
    runtime().StartAsync(DestroyCubeAsync(engine::Handle<CubeController>(cube), runtime().random().Range(100, 700), pending));
  // Routines that outlive the scene read empty handles and end quietly.
  while (*pending > 0) co_await engine::NextFrame{};
}

engine::Routine PyramidManager::DestroyCubeAsync(engine::Handle<CubeController> cube, int delayMs,
                                                 std::shared_ptr<int> pending) {
  struct Done {
    std::shared_ptr<int> left;
    ~Done() {
      if (left) --*left;
    }
  } done{std::move(pending)};
  co_await engine::WaitForSeconds{static_cast<float>(delayMs) / 1000.0f};
  auto* g = GameManager::Instance;
  CubeController* c = cube.Get();
  // A cube that merged (or fell) meanwhile went back to the pool, so the
  // handle reads empty even if it is someone else's cube now: leave it alone.
  if (!c || !g || !g->PoolManager || !c->gameObject().activeSelf()) co_return;
  const glm::vec3 at = c->transform().position();
  RetireCube(*c);
  if (auto* boom = g->PoolManager->GetFromPool(Managers::VfxManager::kExplosionId)) {
    boom->transform().SetPosition(at);
    engine::Handle<Data::Object::OPrefabInfo> b(boom);
    co_await engine::WaitForSeconds{1.0f};
    if (auto* e = b.Get(); e && GameManager::Instance && GameManager::Instance->PoolManager)
      GameManager::Instance->PoolManager->RePoolObject(e);
  }
}

}  // namespace Brenvo::Gameplay::Pyramid
