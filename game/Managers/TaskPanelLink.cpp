/*
 * Passes each panel call on unchanged to a UI manager held by handle, which is checked anew every
 * time, so a call made before SetUI or after that manager is gone is dropped, and nothing is
 * stored to replay later.
 */
#include "Managers/TaskPanelLink.h"

#include "Managers/UIManager.h"

namespace Brenvo::Managers {

void TaskPanelLink::SetUI(UIManager* ui) { ui_ = ui; }

void TaskPanelLink::ClearTasks() {
  if (UIManager* ui = ui_.Get()) ui->ClearTasks();
}

void TaskPanelLink::SetTaskPanelVisible(bool visible) {
  if (UIManager* ui = ui_.Get()) ui->SetTaskPanelVisible(visible);
}

void TaskPanelLink::TaskUiSetup(int number, Gameplay::Cube::FruitType fruit) {
  if (UIManager* ui = ui_.Get()) ui->TaskUiSetup(number, fruit);
}

void TaskPanelLink::CloseTaskImage(Gameplay::Cube::FruitType fruit, const glm::vec3& screenPosition, int number) {
  if (UIManager* ui = ui_.Get()) ui->CloseTaskImage(fruit, screenPosition, number);
}

void TaskPanelLink::SetMovesText(int moves) {
  if (UIManager* ui = ui_.Get()) ui->SetMovesText(moves);
}

void TaskPanelLink::ShowLevelEnd() {
  if (UIManager* ui = ui_.Get()) ui->ShowLevelEnd();
}

void TaskPanelLink::ShowOutOfMoves() {
  if (UIManager* ui = ui_.Get()) ui->ShowOutOfMoves();
}

}  // namespace Brenvo::Managers
