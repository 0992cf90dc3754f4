#pragma once
// Stands in for the game flow until it exists: the same sequences the
// buttons ran before they raised intents, kept behind the command interface
// so the screens already speak it. Goes away when the real flow is wired.
#include "Interfaces/IGameFlow.h"
#include "engine/core/component.h"

namespace Brenvo::Managers {
class GameManager;
}

namespace Brenvo::Scenes {

class InterimGameFlow : public engine::Component, public Interfaces::IGameFlow {
 public:
  // `game` may be null: every command then does nothing.
  void SetGame(Managers::GameManager* game) { game_ = game; }

  void StartLevel() override;
  void RetryLevel() override;
  void ContinueAfterTutorial() override;
  void NextLevel() override;
  void ReturnToHub() override;
  void OpenIsland() override;

 private:
  Managers::GameManager* game_ = nullptr;
};

}  // namespace Brenvo::Scenes
