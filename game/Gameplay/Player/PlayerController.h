#pragma once
// Owns the cube waiting in the shooter: shoots it (plain push, ghost glide or
// winged jump), counts the move, saves progress and loads the next cube.
#include <glm/glm.hpp>

#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace Brenvo::Data {
struct PyramidTask;
}
namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Gameplay::Player {

class PlayerMovement;

class PlayerController : public engine::Component, public Interfaces::ILinked {
 public:
  Player::PlayerMovement* PlayerMovement() const { return movement_; }
  Cube::CubeController* currentCube = nullptr;
  // 0.45 s between shots: long enough to watch a cube leave and to stop
  // machine-gunning, short enough to keep the pace.
  float shootCooldown = 0.45f;
  bool inCooldown = false;

  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Initialize();
  void ResetBehaviour();

  // Shoots the waiting cube. While it is held back for its spot to clear,
  // the shot is taken but waits: the cubes in the way get a push at once, and
  // the cube shows and goes the moment nothing overlaps its spot. Once they
  // are stuck (none moves on faster than kMovingOffSpeed after
  // kShotSettleSeconds), or at the latest after kShotHoldSeconds, it goes
  // from just on top of them instead. A cube never shows inside another one:
  // pulling the two apart would throw the other, often backwards off the
  // near end.
  void Shoot();
  bool ShotPending() const { return shotPending_; }
  // Called every frame by the movement; `inPlay` false (a pause, a card
  // offer, the run's end) drops a waiting shot, whose moment has passed.
  void UpdatePendingShot(bool inPlay);
  static constexpr double kShotSettleSeconds = 0.1;
  static constexpr double kShotHoldSeconds = 0.5;
  static constexpr float kMovingOffSpeed = 1.0f;  // units per second along the lane
  // Gives every board cube lying where the waiting cube shows a push forward
  // onto the board; true while any lies there.
  bool NudgeCubesOffTheSpot();
  // The push (a change of speed along the lane, units per second) and the
  // room kept around the waiting cube.
  static constexpr float kNudgeSpeed = 6.0f;
  static constexpr float kSpotMargin = 0.15f;
  // The floor's top, which the waiting cube rests on, and the sliver kept
  // above it so the solver has nothing to push apart when it goes.
  static constexpr float kFloorTop = 0.0f;
  static constexpr float kRestSlack = 0.01f;
  void GetCubeByCards();
  void GetSpecifiedCube(int number);
  void GetCubeWithNoBoost(const Data::PyramidTask& task);
  void GetCubeWithBoost(const Data::PyramidTask& task, bool isRainbow, bool isGhost, bool isWinged);

 private:
  Cube::CubeController* TakeCube();
  void Hold(Cube::CubeController& cube);
  // No shot and no aiming for shootCooldown: the next cube is still hidden.
  void StartCooldown();
  void Launch();
  // Board cubes overlapping the waiting cube's place (with kSpotMargin), each
  // handed to `each`; true when there is any.
  template <typename Each>
  bool ForCubesOnTheSpot(const glm::vec3& centre, Each&& each) const;
  // Raises the hidden waiting cube until it overlaps no board cube.
  void LiftClearOfTheSpot();

  Player::PlayerMovement* movement_ = nullptr;
  Interfaces::GameplayLinks links_;
  bool shotPending_ = false;
  double pendingSince_ = 0;  // game time the waiting shot was taken
};

}  // namespace Brenvo::Gameplay::Player
