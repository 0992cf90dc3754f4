#pragma once
// What the tutorials allow. Every rule that depends on the tutorials is
// decided here, so the pieces in play ask instead of checking flags.
#include <functional>
#include <string_view>

namespace Brenvo::Interfaces {

class ITutorialGate {
 public:
  virtual ~ITutorialGate() = default;

  // Whether the player has finished the main tutorial.
  virtual bool MainTutorialPlayed() const = 0;
  // Pieces placed for a level start able to aim and shoot only after it.
  virtual bool StartsFree() const = 0;
  // A press during the main tutorial, once aiming is allowed and before the
  // shoot step, opens that step.
  virtual bool PressOpensShootStep(bool canMove, bool canShoot) const = 0;
  // A release away from the UI shoots after the tutorial, and during it
  // only in its shoot step.
  virtual bool ReleaseShoots(bool canShoot) const = 0;
  // A merge during the main tutorial stops the shooter until its step closes.
  virtual bool MergePausesShooter() const = 0;
  // The pyramid's hands swallow stray cubes during the main tutorial.
  virtual bool HandsSwallowStrayCubes() const = 0;
  // A full board (anger 100) makes the hands push, after the tutorial.
  virtual bool HandsPush(float anger) const = 0;
  // The push tutorial shows once, when the board is four fifths full.
  virtual bool ShowsPushTutorial(bool pushTutorialPlayed, float anger) const = 0;
  // Running out of moves ends a level only after the tutorial.
  virtual bool MovesCanRunOut() const = 0;

  // Whether tutorials can be shown (the scene has its overlay).
  virtual bool CanShowTutorials() const = 0;
  // Opens a tutorial; `onClosed` (may be empty) runs once when it closes.
  virtual void ShowTutorial(std::string_view name, std::function<void()> onClosed = {}) = 0;
  // The closed tutorial's prompt (what to do next) shows while `waiting`:
  // the shooter is in play and free to do what it asks. Called every frame.
  virtual void ShowPrompt(bool waiting) = 0;
  // The player did what the prompt asked (a shot): it goes.
  virtual void DismissPrompt() = 0;
  // The shoot step is on: a release may shoot.
  virtual void BeginShootStep() = 0;
  // A release while the "let go" step is up is the action it asks for: the
  // step closes, the shoot step begins and true is returned (the release
  // shoots). False, doing nothing, at any other time.
  virtual bool TakeLetGoRelease() = 0;
};

}  // namespace Brenvo::Interfaces
