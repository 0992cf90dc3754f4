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
};

}  // namespace Brenvo::Scenes
