#pragma once
// The commands that move the game between states and scenes.
//
// Buttons, end screens, the hub and the island raise these intents; none of
// them runs a state sequence of its own. One object implements them (the
// game flow, built with the game scene) and hands itself to whoever needs it.
// Every command is safe to call at any time from the main thread, including
// from inside a UI click or a state-change handler.

namespace Brenvo::Interfaces {

class IGameFlow {
 public:
  virtual ~IGameFlow() = default;

  // The menu's play button: play starts on the level that is set up.
  virtual void StartLevel() = 0;
  // A failed run (fail screen, out of moves) starts over: fresh progress with
  // the tutorial flags kept, play restarted, the level set up again.
  virtual void RetryLevel() = 0;
  // After the main tutorial's win: fresh progress, the first real task set up.
  virtual void ContinueAfterTutorial() = 0;
  // After a completed task's level-end panel: the truck comes back and the
  // next level is set up (through the hub once the hub scene exists).
  virtual void NextLevel() = 0;
  // Leave the level for the hub scene (build index 0).
  virtual void ReturnToHub() = 0;
  // Leave for the idle island scene (build index 2).
  virtual void OpenIsland() = 0;
  // The hub's play button, once the energy is spent: the truck comes back,
  // the game world shows again, its elements are set up once more and the
  // game scene (build index 1) is loaded.
  virtual void PlayFromHub() = 0;
  // A real task (not the tutorial's) was completed while playing: the next
  // level's start opens a card offer before its task. Only marks the offer as
  // owed in the save data; the caller saves.
  virtual void TaskCompleted() = 0;
};

}  // namespace Brenvo::Interfaces
