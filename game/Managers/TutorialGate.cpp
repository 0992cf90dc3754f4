/*
 * Answers from two pieces of state kept elsewhere: the save's main tutorial flag and the overlay's
 * playingShootTutorial. Before the main tutorial is played, a press may open the shoot step and a
 * release shoots only during it; afterwards releases shoot whatever the overlay says. Without an
 * overlay, commands do nothing.
 */
#include "Managers/TutorialGate.h"

#include <utility>

#include "Managers/GameManager.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/game_object.h"

namespace Brenvo::Managers {

void TutorialGate::Awake() {
  if (!game_) game_ = gameObject().GetComponent<GameManager>();
}

void TutorialGate::SetOverlay(Tutorial::TutorialOverlay* overlay) { overlay_ = overlay; }

Tutorial::TutorialOverlay* TutorialGate::overlay() const { return overlay_.Get(); }

bool TutorialGate::MainTutorialPlayed() const {
  // A missing game manager or save counts as not played, so the tutorial's limits apply.
  return game_ && game_->GameData.playerData && game_->GameData.playerData->playedMainTutorial;
}

bool TutorialGate::ShootStepPlaying() const {
  const Tutorial::TutorialOverlay* o = overlay_.Get();
  return o && o->playingShootTutorial;
}

bool TutorialGate::PressOpensShootStep(bool canMove, bool canShoot) const {
  return !MainTutorialPlayed() && canMove && !ShootStepPlaying() && !canShoot;
}

bool TutorialGate::ReleaseShoots(bool canShoot) const {
  return MainTutorialPlayed() || (canShoot && ShootStepPlaying());
}

bool TutorialGate::CanShowTutorials() const { return overlay_.Get() != nullptr; }

void TutorialGate::ShowTutorial(std::string_view name, std::function<void()> onClosed) {
  Tutorial::TutorialOverlay* o = overlay_.Get();
  // Without an overlay, onClosed is dropped and never called; CanShowTutorials tells a caller
  // beforehand.
  if (!o) return;
  if (onClosed) o->AddCompletionHandlerOnce(std::move(onClosed));
  o->LoadTutorial(name, true);
}

bool TutorialGate::TakeLetGoRelease() {
  Tutorial::TutorialOverlay* o = overlay_.Get();
  // A tutorial already closing is refused, so a second release during the closing is not taken as
  // well.
  if (!o || MainTutorialPlayed() || !o->IsOpen() || o->IsClosing() || o->CurrentName() != kLetGoTutorial) return false;
  o->Close();
  o->playingShootTutorial = true;
  return true;
}

void TutorialGate::ShowPrompt(bool waiting) {
  if (Tutorial::TutorialOverlay* o = overlay_.Get()) o->ShowPrompt(waiting && !MainTutorialPlayed());
}

void TutorialGate::DismissPrompt() {
  if (Tutorial::TutorialOverlay* o = overlay_.Get()) o->DismissPrompt();
}

void TutorialGate::BeginShootStep() {
  if (Tutorial::TutorialOverlay* o = overlay_.Get()) o->playingShootTutorial = true;
}

}  // namespace Brenvo::Managers
