#include "Gameplay/Player/PlayerController.h"

#include <algorithm>

#include "Data/Object/OPrefabInfo.h"
#include "Data/Boost.h"
#include "Data/PyramidTask.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/ICardDeck.h"
#include "Interfaces/IGameSession.h"
#include "Interfaces/ILevelPieces.h"
#include "Interfaces/ISoundPlayer.h"
#include "Interfaces/ITaskPanel.h"
#include "Interfaces/ITutorialGate.h"
#include "Util/CoroutineHelper.h"
#include "Util/TransformUtility.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Player {

using Cube::CubeController;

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
  shotPending_ = false;
  if (links_.pieces && links_.pieces->CurrentPlayer() == this) links_.pieces->SetCurrentPlayer(nullptr);
}

void PlayerController::ResetBehaviour() {
  shotPending_ = false;
  if (links_.pieces) links_.pieces->SetCurrentPlayer(this);
}

CubeController* PlayerController::TakeCube() {
  return links_.board ? links_.board->GetCube() : nullptr;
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
  // The shooter stands at one height for every cube; a big one held at its
  // middle would sink into the floor, a small one float. Each rests on the
  // floor instead, and is shot from there.
  if (cube.collision) {
    const float rest = kFloorTop + cube.WorldHalfExtents().y + kRestSlack;
    cube.transform().SetPosition(cube.transform().position() + glm::vec3(0, rest - cube.collision->worldCenter().y, 0));
  }
  cube.gameObject().SetActive(true);
  currentCube = &cube;
}

void PlayerController::StartCooldown() {
  inCooldown = true;
  Util::CoroutineHelper::DelayedAction(*this, [this] { inCooldown = false; }, shootCooldown, false);
}

void PlayerController::GetSpecifiedCube(int number) {
  CubeController* cube = TakeCube();
  if (!cube) return;
  links_.board->SetSpecifiedNumberToCube(*cube, number);
  Hold(*cube);
}

void PlayerController::GetCubeWithNoBoost(const Data::PyramidTask& task) { GetCubeWithBoost(task, false, false, false); }

void PlayerController::GetCubeWithBoost(const Data::PyramidTask& task, bool isRainbow, bool isGhost, bool isWinged) {
  CubeController* cube = TakeCube();
  if (!cube) return;
  links_.board->GetRandomByLevel(task, *cube, isRainbow, isGhost, isWinged);
  Hold(*cube);
}

void PlayerController::GetCubeByCards() {
  StartCooldown();
  auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr;
  if (!links_.session || !links_.cards || !pyramid || !pyramid->currentTask) return;
  const Data::PyramidTask& task = *pyramid->currentTask;
  const int id = links_.cards->DrawCubeBoost();
  if (id == 0) {
    GetCubeWithNoBoost(task);
    return;
  }
  GetCubeWithBoost(task, id == Data::Boost::kRainbowCube, id == Data::Boost::kGhostCube, id == Data::Boost::kWingedCube);
}

template <typename Each>
bool PlayerController::ForCubesOnTheSpot(const glm::vec3& centre, Each&& each) const {
  const glm::vec3 half = currentCube->WorldHalfExtents() + glm::vec3(kSpotMargin);
  bool any = false;
  for (CubeController* cube : links_.board->cubesInScene()) {
    if (!cube || cube == currentCube || !cube->gameObject().activeInHierarchy() || !cube->collision ||
        cube->collision->isTrigger() || !cube->Overlaps(centre, half))
      continue;
    any = true;
    each(*cube);
  }
  return any;
}

bool PlayerController::NudgeCubesOffTheSpot() {
  if (!currentCube || !currentCube->collision || !links_.board) return false;
  // Where the waiting cube will show: its collider is off while the shooter
  // is hidden, but its place is already set.
  return ForCubesOnTheSpot(currentCube->collision->worldCenter(), [](CubeController& cube) {
    // Once is enough: a cube already on its way is left to go.
    if (cube.body && cube.body->velocity().z < kNudgeSpeed * 0.5f)
      cube.body->AddForce({0, 0, kNudgeSpeed}, engine::ForceMode::VelocityChange);
  });
}

void PlayerController::LiftClearOfTheSpot() {
  // Set just clear of the top, not on it: rounding must not leave a sliver
  // of overlap for the solver to push apart.
  constexpr float kLiftSlack = 0.01f;
  if (!currentCube || !currentCube->collision || !links_.board) return;
  glm::vec3 centre = currentCube->collision->worldCenter();
  const float half = currentCube->WorldHalfExtents().y + kSpotMargin;
  // Each pass sets it on the highest cube in its way; one more cube stacked
  // above that may then be in the way, so at most one pass per board cube.
  const std::size_t passes = links_.board->cubesInScene().size();
  for (std::size_t pass = 0; pass < passes; ++pass) {
    float top = centre.y;
    const bool blocked = ForCubesOnTheSpot(centre, [&top, half](CubeController& cube) {
      top = std::max(top, cube.collision->worldCenter().y + cube.WorldHalfExtents().y + half + kLiftSlack);
    });
    if (!blocked) break;
    centre.y = top;
  }
  const float lift = centre.y - currentCube->collision->worldCenter().y;
  if (lift > 0) currentCube->transform().SetPosition(currentCube->transform().position() + glm::vec3(0, lift, 0));
}

void PlayerController::Shoot() {
  if (inCooldown || !currentCube) return;
  if (movement_ && movement_->WaitingForSpot()) {
    // Taken, and answered at once: the cubes in the way are pushed on.
    if (!shotPending_) {
      shotPending_ = true;
      pendingSince_ = runtime().time().time;
      NudgeCubesOffTheSpot();
    }
    return;
  }
  Launch();
}

void PlayerController::UpdatePendingShot(bool inPlay) {
  if (!shotPending_) return;
  if (!inPlay || !currentCube || !currentCube->collision || !links_.board || inCooldown) {
    shotPending_ = false;
    return;
  }
  if (movement_ && movement_->WaitingForSpot()) {
    // Checked every frame so the shot goes as soon as it can; the pushes
    // stay with the spot's own retries.
    bool movingOff = false;
    if (ForCubesOnTheSpot(currentCube->collision->worldCenter(), [&movingOff](CubeController& cube) {
          if (cube.body && cube.body->velocity().z > kMovingOffSpeed) movingOff = true;
        })) {
      const double waited = runtime().time().time - pendingSince_;
      if (waited < kShotHoldSeconds && (movingOff || waited < kShotSettleSeconds)) return;
      // Wedged (the pile holds it there), or too slow to wait for: the shot
      // goes over it.
      LiftClearOfTheSpot();
    }
    movement_->ShowNow();
  }
  Launch();
}

void PlayerController::Launch() {
  shotPending_ = false;
  if (!currentCube->gameObject().activeSelf()) {  // back in the pool: nothing to shoot
    currentCube = nullptr;
    return;
  }
  Interfaces::IGameSession* session = links_.session;
  if (!session || !links_.board) return;
  CubeController& cube = *currentCube;
  cube.Unparent();
  if (cube.body) cube.body->SetConstraints(engine::kFreezeRotation);
  if (links_.sounds) links_.sounds->Play("ThrowCube");
  session->SetMovesLeft(session->MovesLeft() - 1);
  if (links_.taskPanel) links_.taskPanel->SetMovesText(session->MovesLeft());

  engine::Handle<CubeController> shot(&cube);
  const auto& board = links_.board->cubesInScene();
  if (cube.isWinged) {
    cube.SetWingSpeed(2.5f);
    glm::vec3 to{0, 2, 6.5f};
    if (CubeController* target = Util::TransformUtility::FindNearest(board, cube, currentCube)) {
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
    // Along the floor, at the height it rests at. The callback holds the
    // handle alone, so it fits the callback's own room and allocates nothing.
    engine::Tween::Move(cube.transform(), {p.x, p.y, p.z + 15.0f}, 2.0f).OnComplete([shot] {
      if (auto* c = shot.Get()) c->EndGhostRun();
    });
  } else if (cube.body) {
    cube.body->AddForce({0, 0, 25.0f}, engine::ForceMode::VelocityChange);
  }
  currentCube = nullptr;

  const bool tutorialPlayed = links_.tutorial && links_.tutorial->MainTutorialPlayed();
  if (tutorialPlayed) {
    links_.board->AddToBoard(&cube);
    GetCubeByCards();
  } else {
    // The same pause as in play: the next cube shows only once its spot is
    // clear, and a shot before that waits for it.
    StartCooldown();
    GetSpecifiedCube(2);
  }
  if (auto* progress = session->Progress()) progress->currentRound += 1;
  session->SaveProgress();
  if (auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr) pyramid->CheckIsAngry();
  if (movement_) movement_->ResetBehaviour(false);
  if (session->MovesLeft() <= 0 && links_.tutorial && links_.tutorial->MovesCanRunOut() && links_.taskPanel) {
    links_.taskPanel->ShowOutOfMoves();
  }
}

}  // namespace Brenvo::Gameplay::Player
