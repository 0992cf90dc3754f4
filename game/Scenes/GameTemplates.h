#pragma once
// The pool templates of the game scene, built in code: cubes, effects, the
// floating streak text and the level pieces (board, shooter, pyramid, fail
// trigger).
#include "Data/GamePrefabsData.h"
#include "Data/TemplateId.h"

namespace Brenvo::Scenes {

class GameTemplates {
 public:
  static constexpr int kBoard = Data::TemplateId::Board;
  static constexpr int kShooter = Data::TemplateId::Shooter;
  static constexpr int kPyramid = Data::TemplateId::Pyramid;
  static constexpr int kFailTrigger = Data::TemplateId::FailTrigger;

  // Every template with its start-up copy count.
  static Data::GamePrefabsData All();

  // Board geometry, shared with the camera and tests.
  static constexpr float kLaneHalfWidth = 4.0f;
  static constexpr float kBoardNearZ = -1.5f;
  static constexpr float kBoardFarZ = 22.0f;
  static constexpr float kPyramidZ = 26.0f;
  static constexpr float kBoardOriginZ = 10.0f;  // where the level data puts the board
  static constexpr float kFloorDepth = 4.0f;
  static constexpr float kRailThickness = 0.9f;
  // The wall behind the shooter: its top above the floor (as high as the
  // rails, below the camera's view of the waiting cube), and its depth.
  static constexpr float kBackstopHeight = 1.4f;
  static constexpr float kBackstopThickness = 0.6f;
  // How high the wall and the rails stop cubes: far above what they show.
  // Tall cubes stack several high near the shooter, and one sliding or
  // tumbling off the top of the pile passes over a wall as low as it looks.
  static constexpr float kCatchHeight = 10.0f;
  static constexpr float kCubeMass = 3.2f;
};

}  // namespace Brenvo::Scenes
