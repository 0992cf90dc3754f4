#pragma once
// The screens' side of the pieces in play: the task row, the moves and the
// end panels, forwarded to the UI manager.
#include "Interfaces/ITaskPanel.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {

class UIManager;

class TaskPanelLink : public engine::Component, public Interfaces::ITaskPanel {
 public:
  void SetUI(UIManager* ui);
  void ClearTasks() override;
  void SetTaskPanelVisible(bool visible) override;
  void TaskUiSetup(int number, Gameplay::Cube::FruitType fruit) override;
  void CloseTaskImage(Gameplay::Cube::FruitType fruit, const glm::vec3& screenPosition, int number) override;
  void SetMovesText(int moves) override;
  void ShowLevelEnd() override;
  void ShowOutOfMoves() override;

 private:
  engine::Handle<UIManager> ui_;
};

}  // namespace Brenvo::Managers
