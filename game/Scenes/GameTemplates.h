#pragma once
// The pool templates of the game scene, built in code: cubes, effects, the
// floating streak text and the level pieces (board, shooter, pyramid, fail
// trigger).
#include "Data/GamePrefabsData.h"

namespace Brenvo::Scenes {

class GameTemplates {
 public:
  static constexpr int kBoard = 20;
  static constexpr int kShooter = 21;
  static constexpr int kPyramid = 22;
  static constexpr int kFailTrigger = 23;

  // Every template with its start-up copy count.
  static Data::GamePrefabsData All();

  // Board geometry, shared with the camera and tests.
  static constexpr float kLaneHalfWidth = 4.0f;
  static constexpr float kBoardNearZ = -1.5f;
  static constexpr float kBoardFarZ = 22.0f;
  static constexpr float kPyramidZ = 26.0f;
  static constexpr float kBoardOriginZ = 10.0f;  // where the level data puts the board
};

}  // namespace Brenvo::Scenes
