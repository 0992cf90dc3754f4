#pragma once
// Owns the cube waiting in the shooter: shoots it (plain push, ghost glide or
// winged jump), counts the move, saves progress and loads the next cube.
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

  void Shoot();
  // Gives every board cube lying where the waiting cube shows a push forward
  // onto the board; true while any lies there.
  bool NudgeCubesOffTheSpot();
  // The push (a change of speed along the lane, units per second) and the
  // room kept around the waiting cube.
  static constexpr float kNudgeSpeed = 6.0f;
  static constexpr float kSpotMargin = 0.15f;
  void GetCubeByCards();
  void GetSpecifiedCube(int number);
  void GetCubeWithNoBoost(const Data::PyramidTask& task);
  void GetCubeWithBoost(const Data::PyramidTask& task, bool isRainbow, bool isGhost, bool isWinged);

 private:
  Cube::CubeController* TakeCube();
  void Hold(Cube::CubeController& cube);

  Player::PlayerMovement* movement_ = nullptr;
  Interfaces::GameplayLinks links_;
};

}  // namespace Brenvo::Gameplay::Player
