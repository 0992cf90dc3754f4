#pragma once
// Decides what the tutorials allow (see Interfaces::ITutorialGate). It reads
// the save's tutorial flags through the game manager on its object and
// drives the scene's tutorial overlay, handed over when the scene is built.
#include "Interfaces/ITutorialGate.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brenvo::Tutorial {
class TutorialOverlay;
}

namespace Brenvo::Managers {

class GameManager;

class TutorialGate : public engine::Component, public Interfaces::ITutorialGate {
 public:
  // Each build of the game scene brings its own overlay.
  void SetOverlay(Tutorial::TutorialOverlay* overlay);
  Tutorial::TutorialOverlay* overlay() const;
  void SetGame(GameManager* game) { game_ = game; }

  bool MainTutorialPlayed() const override;
  bool StartsFree() const override { return MainTutorialPlayed(); }
  bool PressOpensShootStep(bool canMove, bool canShoot) const override;
  bool ReleaseShoots(bool canShoot) const override;
  bool MergePausesShooter() const override { return !MainTutorialPlayed(); }
  bool HandsSwallowStrayCubes() const override { return !MainTutorialPlayed(); }
  bool HandsPush(float anger) const override { return MainTutorialPlayed() && anger >= 100; }
  bool ShowsPushTutorial(bool pushTutorialPlayed, float anger) const override {
    return !pushTutorialPlayed && anger >= 80;
  }
  bool MovesCanRunOut() const override { return MainTutorialPlayed(); }

  bool CanShowTutorials() const override;
  void ShowTutorial(std::string_view name, std::function<void()> onClosed = {}) override;
  void ShowPrompt(bool waiting) override;
  void DismissPrompt() override;
  void BeginShootStep() override;
  bool TakeLetGoRelease() override;
  // The tutorial that asks the player to let go of the aimed cube.
  static constexpr std::string_view kLetGoTutorial = "1.2";

  void Awake() override;

 private:
  bool ShootStepPlaying() const;

  GameManager* game_ = nullptr;
  engine::Handle<Tutorial::TutorialOverlay> overlay_;
};

}  // namespace Brenvo::Managers
