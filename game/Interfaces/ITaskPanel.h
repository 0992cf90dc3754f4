#pragma once
// What the pieces in play show on the screen: the task row and moves of the
// top panel, the level-end and out-of-moves panels.
#include <glm/glm.hpp>

#include "Data/FruitType.h"

namespace Brenvo::Interfaces {

class ITaskPanel {
 public:
  virtual ~ITaskPanel() = default;
  virtual void ClearTasks() = 0;
  virtual void SetTaskPanelVisible(bool visible) = 0;
  virtual void TaskUiSetup(int number, Gameplay::Cube::FruitType fruit) = 0;
  virtual void CloseTaskImage(Gameplay::Cube::FruitType fruit, const glm::vec3& screenPosition, int number) = 0;
  virtual void SetMovesText(int moves) = 0;
  virtual void ShowLevelEnd() = 0;
  virtual void ShowOutOfMoves() = 0;
};

}  // namespace Brenvo::Interfaces
