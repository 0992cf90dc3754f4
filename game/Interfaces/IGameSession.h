#pragma once
// The running game as the pieces in play see it: its state, the player's
// progress in the save, the moves left, and the saves they ask for.
#include "Data/GameState.h"
#include "Data/Structures.h"

namespace Brenvo::Interfaces {

class IGameSession {
 public:
  virtual ~IGameSession() = default;

  virtual Managers::GameState CurrentState() const = 0;
  // Raises a new state for everybody (a fall ends the run).
  virtual void RaiseState(Managers::GameState state) = 0;
  // The drag does not move the shooter while debugging.
  virtual bool IsDebug() const = 0;
  // The developer keys are on (debug builds or --debug-keys).
  virtual bool DebugKeys() const { return false; }
  // The save's progress record; null before the save is read.
  virtual Data::Structures::PlayerData* Progress() = 0;
  virtual int MovesLeft() const = 0;
  virtual void SetMovesLeft(int moves) = 0;
  // Writes the progress (only once the main tutorial is played).
  virtual void SaveProgress() = 0;
  // Writes the whole save now.
  virtual void SaveAll() = 0;
  // The main tutorial's task is done: flag, save, win.
  virtual void FinishTutorial() = 0;
  // Fresh progress in memory (tutorial flags kept), written shortly after.
  virtual void StartFreshRun() = 0;
};

}  // namespace Brenvo::Interfaces
