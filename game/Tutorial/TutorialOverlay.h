#pragma once
// The tutorial overlay: darkens the screen, shows the current step's text in a
// popup and steps on when the popup is tapped; after the last step it fades
// out and raises OnTutorialComplete once.
//
// There is one overlay per game scene, handed to the tutorial gate when the
// scene is built. Handlers added to the completion event are usually
// one-shot: use AddCompletionHandlerOnce.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "Data/TutorialData.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
class CanvasGroup;
}  // namespace engine::ui

namespace Brenvo::Tutorial {

class TutorialOverlay : public engine::Component {
 public:
  TutorialOverlay();

  // Shows the named tutorial from its first step. `announce` is accepted for
  // the callers' sake; the overlay always shows the loaded tutorial at once.
  // An unknown name is logged and shows nothing.
  void LoadTutorial(std::string_view name, bool announce = true);
  // Advances one step; after the last one the overlay fades out.
  void NextStep();
  // Ends the tutorial now (the close button of a skippable tutorial).
  void Close();

  // Raised once per tutorial, when the overlay has faded out.
  engine::Event<> OnTutorialComplete;
  // Adds a handler that removes itself when called.
  void AddCompletionHandlerOnce(std::function<void()> handler);

  // The prompt of the tutorial that closed last (what to do next): shown
  // while `allowed` (the shooter waits for what it asks), over the play and
  // letting every hit through, until the next tutorial loads or the game
  // dismisses it (the player did it). Cheap to call every frame.
  void ShowPrompt(bool allowed);
  void DismissPrompt();
  // The prompt's text while it shows; empty otherwise.
  const std::string& ShownPrompt() const;

  static thread_local bool skippable;             // offers a close button when true
  bool playingShootTutorial = false; // set and read by the aiming code only

  bool IsOpen() const { return tutorial_ != nullptr; }
  // Open but fading out after its last step (or a close).
  bool IsClosing() const { return fading_; }
  const std::string& CurrentName() const { return name_; }
  int CurrentStep() const { return step_; }
  const std::string& CurrentText() const;

  // Seconds of the fade after the last step.
  static constexpr float kFadeSeconds = 0.3f;

  void Awake() override;
  void Update() override;

 private:
  void BuildView();
  void ShowStep();
  // Puts the pulsing ring over the step's target (hidden when it has none).
  void PlaceHighlight();
  void FollowTarget();
  // Where `go` stands on the canvas of `view`; false when either is gone or
  // the target is hidden.
  static bool TargetPoint(engine::GameObject* go, engine::GameObject* view, glm::vec2& at);
  void SetViewVisible(bool visible, float alpha);
  void Finish();
  void BuildPrompt();
  void SetPromptVisible(bool visible);
  // Swings the prompt's ring across its target, as the drag it asks for.
  void MovePromptRing();

  const Data::TutorialData* tutorial_ = nullptr;
  std::string name_;
  int step_ = 0;
  bool fading_ = false;
  float fadeLeft_ = 0;
  engine::Handle<engine::GameObject> view_;
  engine::Handle<engine::GameObject> highlight_;
  engine::Handle<engine::GameObject> popup_;
  engine::Handle<engine::GameObject> target_;  // what the ring points at, followed while it moves
  engine::ui::Text* text_ = nullptr;
  engine::ui::Text* hint_ = nullptr;
  engine::ui::CanvasGroup* group_ = nullptr;

  const Data::TutorialStep* prompt_ = nullptr;  // waiting to be done; null: none
  bool promptShown_ = false;
  float promptClock_ = 0;
  engine::Handle<engine::GameObject> promptView_;
  engine::Handle<engine::GameObject> promptRing_;
  engine::Handle<engine::GameObject> promptTarget_;
  engine::ui::Text* promptText_ = nullptr;
};

}  // namespace Brenvo::Tutorial
