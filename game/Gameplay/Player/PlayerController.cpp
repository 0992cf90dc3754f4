#include "Gameplay/Player/PlayerController.h"

#include "Data/Object/OPrefabInfo.h"
#include "Data/PyramidTask.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/CardManager.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/UIManager.h"
#include "Util/CoroutineHelper.h"
#include "Util/TransformUtility.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Player {

using Cube::CubeController;
using Managers::GameManager;

namespace {
void RetireCube(CubeController& cube) {
  auto* gm = GameManager::Instance;
  if (!gm || !gm->CubeManager) return;
  gm->CubeManager->RemoveFromBoard(&cube);
  gm->CubeManager->ReturnCube(cube);
}
}  // namespace

void PlayerController::Awake() {
  movement_ = gameObject().GetComponent<Player::PlayerMovement>();
  Initialize();
}

void PlayerController::Initialize() {
  if (movement_) movement_->Initialize(this);
}

void PlayerController::OnEnable() { ResetBehaviour(); }

void PlayerController::OnDisable() {
  // The shooter went back to the pool (a level clear took its cube too).
  currentCube = nullptr;
  auto* gm = GameManager::Instance;
  if (gm && gm->LevelManager && gm->LevelManager->currentPlayer == this) gm->LevelManager->currentPlayer = nullptr;
}

void PlayerController::ResetBehaviour() {
  if (auto* gm = GameManager::Instance; gm && gm->LevelManager) gm->LevelManager->currentPlayer = this;
}

CubeController* PlayerController::TakeCube() {
  auto* gm = GameManager::Instance;
  return gm && gm->CubeManager ? gm->CubeManager->GetCube() : nullptr;
}

void PlayerController::Hold(CubeController& cube) {
  if (cube.body) {
    cube.body->SetConstraints(engine::kFreezeAll);
    cube.body->SetVelocity({0, 0, 0});
    cube.body->SetAngularVelocity({0, 0, 0});
  }
  engine::Transform* holder = movement_ && movement_->visualTransform ? movement_->visualTransform : &transform();
  cube.transform().SetParent(holder, false);
  cube.transform().SetLocalPosition({0, 0, 0});
  cube.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  cube.gameObject().SetActive(true);
  currentCube = &cube;
}

void PlayerController::GetSpecifiedCube(int number) {
  CubeController* cube = TakeCube();
  if (!cube) return;
  GameManager::Instance->CubeManager->SetSpecifiedNumberToCube(*cube, number);
  Hold(*cube);
}

void PlayerController::GetCubeWithNoBoost(const Data::PyramidTask& task) { GetCubeWithBoost(task, false, false, false); }

void PlayerController::GetCubeWithBoost(const Data::PyramidTask& task, bool isRainbow, bool isGhost, bool isWinged) {
  CubeController* cube = TakeCube();
  if (!cube) return;
  GameManager::Instance->CubeManager->GetRandomByLevel(task, *cube, isRainbow, isGhost, isWinged);
  Hold(*cube);
}

void PlayerController::GetCubeByCards() {
  inCooldown = true;
  Util::CoroutineHelper::DelayedAction(*this, [this] { inCooldown = false; }, shootCooldown, false);
  auto* gm = GameManager::Instance;
  auto* pyramid = Pyramid::PyramidManager::Instance;
  if (!gm || !gm->CardManager || !pyramid || !pyramid->currentTask) return;
  const Data::PyramidTask& task = *pyramid->currentTask;
  Managers::CardManager& cards = *gm->CardManager;
  const int index = cards.GetChanceOfCardIndex();
  if (index > static_cast<int>(cards.cubeBoosts.size()) - 1 ||
      index >= static_cast<int>(cards.PercentagesOfCubeBoosts.size())) {
    GetCubeWithNoBoost(task);
    return;
  }
  const int id = cards.PercentagesOfCubeBoosts[static_cast<std::size_t>(index)].first;
  GetCubeWithBoost(task, id == Data::Boost::kRainbowCube, id == Data::Boost::kGhostCube, id == Data::Boost::kWingedCube);
}

void PlayerController::Shoot() {
  if (inCooldown || !currentCube) return;
  if (!currentCube->gameObject().activeSelf()) {  // back in the pool: nothing to shoot
    currentCube = nullptr;
    return;
  }
  auto* gm = GameManager::Instance;
  if (!gm) return;
  CubeController& cube = *currentCube;
  cube.Unparent();
  if (cube.body) cube.body->SetConstraints(engine::kFreezeRotation);
  if (gm->AudioManager) gm->AudioManager->Play("ThrowCube");
  gm->currentTaskMoveCount -= 1;
  if (gm->UIManager) gm->UIManager->SetMovesText(gm->currentTaskMoveCount);

  engine::Handle<CubeController> shot(&cube);
  auto& board = gm->CubeManager->cubesInScene();
  if (cube.isWinged) {
    cube.SetWingSpeed(2.5f);
    glm::vec3 to{0, 2, 6.5f};
    if (CubeController* target = Util::TransformUtility::FindNearest(board, cube)) {
      to = target->transform().position() + glm::vec3(0, 2, 0);
    } else if (!board.empty()) {
      CubeController* any = board[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(board.size())))];
      to = any->transform().position() + glm::vec3(0, 2, 0);
    }
    engine::Tween::Jump(cube.transform(), to, 5.0f, 1, 0.7f).SetEase(engine::Ease::Linear).OnComplete([shot] {
      if (auto* c = shot.Get()) c->DisableWings();
    });
  } else if (cube.isGhost) {
    const glm::vec3 p = cube.transform().position();
    engine::Tween::Move(cube.transform(), {p.x, -0.307f, p.z + 15.0f}, 2.0f).OnComplete([shot] {
      // A ghost that merged on the way is already back in the pool.
      if (auto* c = shot.Get(); c && c->gameObject().activeInHierarchy() && c->isGhost) RetireCube(*c);
    });
  } else if (cube.body) {
    cube.body->AddForce({0, 0, 25.0f}, engine::ForceMode::VelocityChange);
  }
  currentCube = nullptr;

  if (GameManager::MainTutorialPlayed()) {
    gm->CubeManager->AddToBoard(&cube);
    GetCubeByCards();
  } else {
    GetSpecifiedCube(2);
  }
  if (gm->GameData.playerData) gm->GameData.playerData->currentRound += 1;
  gm->SavePlayerData();
  if (auto* pyramid = Pyramid::PyramidManager::Instance) pyramid->CheckIsAngry();
  if (movement_) movement_->ResetBehaviour(false);
  if (gm->currentTaskMoveCount <= 0 && GameManager::MainTutorialPlayed() && gm->UIManager) gm->UIManager->ShowOutOfMoves();
}

}  // namespace Brenvo::Gameplay::Player
