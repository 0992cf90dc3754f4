#pragma once
// Turns the pointer into the shooter's sideways position and, on release,
// into a shot. Two flags let the first-run tutorial unlock moving and
// shooting step by step; what they allow is the tutorial gate's decision.
#include <glm/glm.hpp>

#include "Data/MovementData.h"
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace Brenvo::Gameplay::Player {

class PlayerController;

class PlayerMovement : public engine::Component, public Interfaces::ILinked {
 public:
  PlayerMovement();

  glm::vec3 _mouseDownPosition{0.0f};
  bool _pressInPlay = false;  // the current touch went down during play
  glm::vec3 _currentMousePosition{0.0f};
  static constexpr float DragFactor = 20.0f;
  Data::MovementData movementSettings;
  engine::Transform* visualTransform = nullptr;
  bool canMove = false;
  bool canShoot = false;

  void Initialize(PlayerController* controller);
  void ResetBehaviour(bool init);
  // Shows the waiting cube once its spot is clear of board cubes (they are
  // nudged forward first; see PlayerController::NudgeCubesOffTheSpot).
  void ActivateVisual();
  // True while the waiting cube is held back for its spot to clear. A shot
  // in the meantime waits for it (see PlayerController::Shoot), briefly.
  bool WaitingForSpot() const { return _waitingForSpot; }
  void ShowNow();
  static constexpr float kSpotRetrySeconds = 0.1f;
  glm::vec3 GetInput();
  void ApplyHorizontalMovement(const glm::vec3& input);
  void EnableMove();
  void EnableMoveAndShootTutorialWithDelay();
  void EnableShoot() { canShoot = true; }
  void DisableMove() { canMove = false; }
  void DisableShoot() { canShoot = false; }

  void Link(const Interfaces::GameplayLinks& links) override;
  void Update() override;
  // Out of the pool: centred and shown, whatever a cut-short cooldown left.
  void OnEnable() override;

  // The "let go" step shows once the drag has aimed this far sideways (a
  // share of the screen's width), or once the finger has been still this long.
  static constexpr float kAimWidthShare = 0.02f;
  static constexpr float kLetGoHoldSeconds = 1.0f;

 private:
  // During the main tutorial's aiming step: the press that may lead to the
  // "let go" step is down and the step has not shown yet.
  void TrackAimForLetGo(const glm::vec3& position);
  bool AimedSincePress(const glm::vec3& position) const;
  void ShowLetGoStep();
  // Shoots the loaded cube; a shot is what the tutorial prompt asks for.
  void Fire();

  bool _letGoPending = false;
  bool _waitingForSpot = false;
  int _showRequest = 0;  // a pending show of an earlier cube does nothing
  glm::vec3 _pressPosition{0.0f};
  float _heldSeconds = 0.0f;
  PlayerController* _controller = nullptr;
  Interfaces::GameplayLinks links_;
};

}  // namespace Brenvo::Gameplay::Player
