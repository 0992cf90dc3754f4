#include "Gameplay/Player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Player/PlayerController.h"
#include "Interfaces/ICardDeck.h"
#include "Interfaces/IGameSession.h"
#include "Interfaces/ITutorialGate.h"
#include "Util/CoroutineHelper.h"
#include "Util/Extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Brenvo::Gameplay::Player {

PlayerMovement::PlayerMovement() { WantsUpdates(engine::kUpdate); }

void PlayerMovement::Initialize(PlayerController* controller) {
  _controller = controller;
  _letGoPending = false;
  canMove = canShoot = links_.tutorial && links_.tutorial->StartsFree();
}

void PlayerMovement::Link(const Interfaces::GameplayLinks& links) {
  links_ = links;
  // Handed over right after the copy was built: decide as its start would have.
  if (_controller) canMove = canShoot = links_.tutorial && links_.tutorial->StartsFree();
}

void PlayerMovement::ResetBehaviour(bool init) {
  if (!visualTransform) return;
  visualTransform->SetLocalPosition({0, 0, 0});
  if (init) return;
  visualTransform->gameObject().SetActive(false);
  const float cooldown = _controller ? _controller->shootCooldown : 0.0f;
  const int request = ++_showRequest;
  Util::CoroutineHelper::DelayedAction(*this, [this, request] { if (request == _showRequest) ActivateVisual(); }, cooldown, false);
}

void PlayerMovement::OnEnable() {
  _waitingForSpot = false;
  ++_showRequest;
  if (!visualTransform) return;
  visualTransform->SetLocalPosition({0, 0, 0});
  visualTransform->gameObject().SetActive(true);
}

void PlayerMovement::ActivateVisual() {
  if (!visualTransform) return;
  // A cube at rest on the spot would be overlapped by the waiting cube, which
  // does not move, and pressed down through the floor.
  if (_controller && _controller->NudgeCubesOffTheSpot()) {
    _waitingForSpot = true;
    const int request = _showRequest;
    Util::CoroutineHelper::DelayedAction(*this, [this, request] { if (request == _showRequest) ActivateVisual(); },
                                         kSpotRetrySeconds, false);
    return;
  }
  ShowNow();
}

void PlayerMovement::ShowNow() {
  _waitingForSpot = false;
  ++_showRequest;
  if (visualTransform) visualTransform->gameObject().SetActive(true);
}

void PlayerMovement::Update() {
  const Interfaces::IGameSession* session = links_.session;
  const engine::Input* input = runtime().Service<engine::Input>();
  // A touch that began outside play (the one on the menu's start area that
  // started it) must not shoot when it is lifted.
  if (input && input->pointer().pressed) {
    _pressInPlay = session && session->CurrentState() == Managers::GameState::InGame;
    // The drag goes on from where that touch went down: a stale spot from an
    // earlier press would throw the shooter against a wall on the first move.
    _mouseDownPosition = _currentMousePosition = glm::vec3(input->pointer().position, 0.0f);
  }
  const bool inPlay = session && session->CurrentState() == Managers::GameState::InGame && !session->IsDebug() &&
                      !(links_.cards && links_.cards->ChoosingCard());
  if (links_.tutorial) {
    // What to do next shows while the shooter waits for it, and not while
    // a finger is down (a press that leads nowhere brings it back).
    links_.tutorial->ShowPrompt(inPlay && canMove && !(input && input->pointer().held));
  }
  if (_controller) _controller->UpdatePendingShot(inPlay);
  if (!inPlay) return;
  if (!canMove) {
    // The "let go" step stops the aiming, but letting go is what it asks for:
    // the release closes the step and shoots, though its overlay lies over
    // everything.
    if (input && input->pointer().released && _pressInPlay && canShoot && links_.tutorial &&
        links_.tutorial->TakeLetGoRelease())
      Fire();
    return;
  }
  ApplyHorizontalMovement(GetInput());
}

glm::vec3 PlayerMovement::GetInput() {
  auto* input = runtime().Service<engine::Input>();
  if (!input) return {0, 0, 0};
  const engine::Pointer& p = input->pointer();
  const glm::vec3 position(p.position, 0.0f);
  Interfaces::ITutorialGate* gate = links_.tutorial;
  if (p.pressed) {
    _mouseDownPosition = _currentMousePosition = position;
    // A press that was cut off before the step showed (play paused under it)
    // starts the wait again.
    if (_pressInPlay && (_letGoPending || (gate && gate->PressOpensShootStep(canMove, canShoot)))) {
      canShoot = true;
      _letGoPending = true;
      _pressPosition = position;
      _heldSeconds = 0.0f;
    }
    // A quick tap goes down and up within one frame: it shoots like a slow one.
    if (!p.released) return {0, 0, 0};
  } else if (p.held) {
    _currentMousePosition = position;
    const glm::vec3 result = (_mouseDownPosition - _currentMousePosition) * DragFactor;
    _mouseDownPosition = _currentMousePosition;
    if (_letGoPending) TrackAimForLetGo(position);
    return result;
  }
  if (p.released && _letGoPending) {
    // Let go before the step showed. A drag that aimed (down, across and up
    // between two frames) is the aim and the let-go at once: it shoots. A tap
    // that did not aim is not what the aiming step asks for, and nothing may
    // pop up after the finger is gone.
    _letGoPending = false;
    if (_pressInPlay && AimedSincePress(position) && gate && !Util::Extensions::IsPointerOverUIObject(runtime())) {
      ShowLetGoStep();
      if (gate->TakeLetGoRelease()) Fire();
    } else {
      canShoot = false;
    }
    return {0, 0, 0};
  }
  if (p.released && _pressInPlay) {
    if (!Util::Extensions::IsPointerOverUIObject(runtime()) && gate && gate->ReleaseShoots(canShoot)) Fire();
  }
  return {0, 0, 0};
}

void PlayerMovement::ApplyHorizontalMovement(const glm::vec3& input) {
  if ((_controller && _controller->inCooldown) || !visualTransform) return;
  const glm::vec3 local = visualTransform->localPosition();
  const int screenWidth = engine::Screen::Of(runtime()).width();
  const float target = std::clamp(local.x - input.x / static_cast<float>(2 * screenWidth), movementSettings.clampX.x,
                                  movementSettings.clampX.y);
  const float t = std::clamp(runtime().time().deltaTime * movementSettings.dragSpeed, 0.0f, 1.0f);
  const float x = local.x + (target - local.x) * t;
  // A finger at rest leaves the shooter (and the cube it holds) alone.
  if (x == local.x) return;
  visualTransform->SetLocalPosition({x, local.y, local.z});
}

void PlayerMovement::TrackAimForLetGo(const glm::vec3& position) {
  _heldSeconds += runtime().time().deltaTime;
  if (AimedSincePress(position) || _heldSeconds >= kLetGoHoldSeconds) ShowLetGoStep();
}

bool PlayerMovement::AimedSincePress(const glm::vec3& position) const {
  const float width = static_cast<float>(engine::Screen::Of(runtime()).width());
  return std::abs(position.x - _pressPosition.x) >= kAimWidthShare * width;
}

// Shown while the finger is still down, so the release that follows is the
// one the step asks for (it closes the step and shoots).
void PlayerMovement::ShowLetGoStep() {
  _letGoPending = false;
  canMove = false;
  if (links_.tutorial) links_.tutorial->ShowTutorial("1.2", [this] { EnableMoveAndShootTutorialWithDelay(); });
}

void PlayerMovement::Fire() {
  if (!_controller) return;
  _controller->Shoot();
  if (links_.tutorial) links_.tutorial->DismissPrompt();
}

void PlayerMovement::EnableMove() { canMove = true; }

void PlayerMovement::EnableMoveAndShootTutorialWithDelay() {
  Util::CoroutineHelper::DelayedAction(
      *this,
      [this] {
        canMove = true;
        if (links_.tutorial) links_.tutorial->BeginShootStep();
      },
      1.0f, false);
}

}  // namespace Brenvo::Gameplay::Player
