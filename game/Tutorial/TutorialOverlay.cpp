/*
 * Builds a popup view and a separate prompt view in Awake, then drives them from the loaded
 * tutorial, the step index and a fade flag. LoadTutorial shows the first step, a tap on the shade
 * calls NextStep, and a tap on the last step or a call to Close starts the fade that Update counts
 * down. Finish then hides the view, clears the state and raises OnTutorialComplete. A finished
 * tutorial can leave a prompt behind, which ShowPrompt displays once the game allows it and the
 * next load drops.
 */
#include "Tutorial/TutorialOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Data/GameAssets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "UI/UiFactory.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"

namespace Brenvo::Tutorial {
namespace {
// CurrentText and ShownPrompt return references, so their empty result has to be an object that
// outlives the call.
const std::string kEmpty;
const std::string kTapHint = "Tap to continue";
}  // namespace

thread_local bool TutorialOverlay::skippable = false;

TutorialOverlay::TutorialOverlay() { WantsUpdates(engine::kUpdate); }

void TutorialOverlay::Awake() {
  // Both views must exist before they are hidden: the setters below return early when their view
  // handle is empty.
  BuildView();
  BuildPrompt();
  SetViewVisible(false, 0);
  SetPromptVisible(false);
}

const std::string& TutorialOverlay::CurrentText() const {
  // Covers a tutorial without steps too: step_ 0 against size 0 gives the empty text.
  if (!tutorial_ || step_ >= static_cast<int>(tutorial_->steps.size())) return kEmpty;
  return tutorial_->steps[static_cast<std::size_t>(step_)].text;
}

void TutorialOverlay::LoadTutorial(std::string_view name, bool /*announce*/) {
  const Data::TutorialData* data = Data::GameAssets::Get().FindTutorial(name);
  // Returns before any state changes, so a tutorial that is already open stays as it was.
  if (!data) {
    engine::Log::Warning("no tutorial named {}", name);
    return;
  }
  DismissPrompt();
  tutorial_ = data;
  name_ = std::string(name);
  step_ = 0;
  // Cancels a fade still running from the previous tutorial; left set, NextStep would ignore taps
  // and Update would finish the new tutorial early.
  fading_ = false;
  ShowStep();
}

void TutorialOverlay::NextStep() {
  if (!tutorial_ || fading_) return;
  // With three steps, taps at step_ 0 and 1 advance and the tap at 2 starts the fade. step_ stays
  // at 2, so the last text remains readable while it fades.
  if (step_ + 1 < static_cast<int>(tutorial_->steps.size())) {
    ++step_;
    ShowStep();
    return;
  }
  fading_ = true;
  fadeLeft_ = kFadeSeconds;
}

void TutorialOverlay::Close() {
  if (!tutorial_) return;
  fading_ = true;
  // Closing during a fade keeps the time left (0.1 stays 0.1) instead of starting over; with
  // nothing left from before, the full kFadeSeconds applies.
  fadeLeft_ = std::min(fadeLeft_ > 0 ? fadeLeft_ : kFadeSeconds, kFadeSeconds);
}

void TutorialOverlay::AddCompletionHandlerOnce(std::function<void()> handler) {
  auto id = std::make_shared<std::uint64_t>(0);
  *id = OnTutorialComplete.Add([this, id, h = std::move(handler)] {
    OnTutorialComplete.Remove(*id);
    h();
  });
}

void TutorialOverlay::Update() {
  if (promptShown_) MovePromptRing();
  // The ring follows its target (the shooter's cube moves as the player aims).
  if (!fading_ && tutorial_ && target_) FollowTarget();
  if (!fading_) return;
  fadeLeft_ -= runtime().time().deltaTime;
  // Halfway, 0.15 s of 0.3 s gives alpha 0.5. The last frame usually overshoots below zero, hence
  // the max.
  SetViewVisible(true, std::max(0.0f, fadeLeft_ / kFadeSeconds));
  if (fadeLeft_ <= 0) Finish();
}

// Needs a loaded tutorial. Update calls it only while fading_ is set, and NextStep and Close set
// that flag only with one loaded.
void TutorialOverlay::Finish() {
  fading_ = false;
  // Its prompt waits for the game to allow it (the handlers below unlock
  // what it asks for).
  if (!tutorial_->prompt.text.empty()) prompt_ = &tutorial_->prompt;
  // The state is cleared before the event is raised, so a handler can load the next tutorial;
  // clearing afterwards would wipe what it loaded.
  tutorial_ = nullptr;
  target_ = nullptr;
  name_.clear();
  step_ = 0;
  SetViewVisible(false, 0);
  OnTutorialComplete.Raise();
}

void TutorialOverlay::ShowStep() {
  // Full alpha also undoes a partly run fade, and the call refreshes the text for the new step_.
  SetViewVisible(true, 1);
  PlaceHighlight();
}

bool TutorialOverlay::TargetPoint(engine::GameObject* go, engine::GameObject* view, glm::vec2& at) {
  auto* canvas = view ? view->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!go || !canvas || !go->activeInHierarchy()) return false;
  // A UI target can belong to another canvas, so its centre goes through screen space; an object
  // without a RectTransform is projected from its world position.
  if (auto* rect = go->GetComponent<engine::ui::RectTransform>()) return canvas->ScreenToCanvasPoint(rect->ScreenCenter(), at);
  return canvas->WorldToCanvasPoint(go->transform().position(), at);
}

void TutorialOverlay::FollowTarget() {
  engine::GameObject* ring = highlight_.Get();
  glm::vec2 at{0.0f};
  if (!ring || !TargetPoint(target_.Get(), view_.Get(), at)) return;
  engine::ui::RectTransform::Of(*ring).SetAnchoredPosition(at);
}

void TutorialOverlay::PlaceHighlight() {
  engine::GameObject* ring = highlight_.Get();
  if (!ring) return;
  const std::string& target = tutorial_ ? tutorial_->steps[static_cast<std::size_t>(step_)].target : kEmpty;
  target_ = target.empty() ? nullptr : runtime().Find(target);
  glm::vec2 at{0.0f};
  // `at.y` is relative to the canvas centre: a target at -300 lifts the popup to 260, while one at
  // 300, or none, leaves it at -380.
  const bool found = TargetPoint(target_.Get(), view_.Get(), at);
  ring->SetActive(found);
  // Keep the popup clear of what it points at.
  if (engine::GameObject* popup = popup_.Get())
    engine::ui::RectTransform::Of(*popup).SetAnchoredPosition({0, found && at.y < 0 ? 260.0f : -380.0f});
  if (!found) return;
  engine::ui::RectTransform::Of(*ring).SetAnchoredPosition(at);
  // The old pulse is stopped and the scale reset first. A ring caught at 1.1 would otherwise swing
  // between 1.1 and 1.15 from then on.
  engine::Tween::KillByTarget(*ring);
  ring->transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tween::Scale(ring->transform(), 1.15f, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialOverlay::ShowPrompt(bool allowed) {
  const bool show = allowed && prompt_ && !tutorial_;
  // Returning when nothing changed keeps per-frame calls cheap and the swing running, since
  // SetPromptVisible resets its clock.
  if (show == promptShown_) return;
  SetPromptVisible(show);
}

void TutorialOverlay::DismissPrompt() {
  // Clearing prompt_ first is fine because SetPromptVisible(false) returns before it reads it.
  prompt_ = nullptr;
  if (promptShown_) SetPromptVisible(false);
}

const std::string& TutorialOverlay::ShownPrompt() const { return promptShown_ && prompt_ ? prompt_->text : kEmpty; }

// Pass true only while prompt_ is set, as the text and target are read from it; ShowPrompt checks
// this.
void TutorialOverlay::SetPromptVisible(bool visible) {
  promptShown_ = visible;
  engine::GameObject* view = promptView_.Get();
  if (!view) return;
  view->SetActive(visible);
  if (!visible) return;
  if (promptText_) promptText_->SetText(prompt_->text);
  // The target is looked up by name once per showing; MovePromptRing then reads its position every
  // frame.
  promptTarget_ = prompt_->target.empty() ? nullptr : runtime().Find(prompt_->target);
  promptClock_ = 0;
  MovePromptRing();
}

void TutorialOverlay::MovePromptRing() {
  engine::GameObject* ring = promptRing_.Get();
  glm::vec2 at{0.0f};
  const bool found = TargetPoint(promptTarget_.Get(), promptView_.Get(), at);
  if (!ring) return;
  ring->SetActive(found);
  if (!found) return;
  // Side to side and back every two seconds, a finger's drag wide.
  promptClock_ += runtime().time().deltaTime;
  // The sine peaks a quarter period in: at 0.5 s the ring is 170 to the right, at 1 s back on the
  // target, at 1.5 s 170 to the left.
  constexpr float kSwing = 170.0f, kPeriod = 2.0f;
  at.x += kSwing * std::sin(promptClock_ * 6.2831853f / kPeriod);
  engine::ui::RectTransform::Of(*ring).SetAnchoredPosition(at);
}

// Its own canvas, under the overlay's and over the play, hit by nothing: the
// player does what it says through it.
void TutorialOverlay::BuildPrompt() {
  engine::GameObject* canvas = UI::UiFactory::Canvas(runtime(), &gameObject(), "TutorialPromptCanvas", 49);
  promptView_ = canvas;
  engine::GameObject* ring = UI::UiFactory::Panel(*canvas, "tutorialPromptRing", {0.5f, 0.5f}, {0, 0}, {200, 200},
                                                  {1.0f, 0.97f, 0.75f, 0.8f});
  if (auto* image = ring->GetComponent<engine::ui::Image>()) UI::UiFactory::UseSprite(*image, "soft_circle");
  promptRing_ = ring;
  // Below the near end of the board, where nothing of the play is.
  engine::GameObject* banner = UI::UiFactory::RoundedPanel(*canvas, "tutorialPrompt", {0.5f, 0.0f}, {0, 210}, {900, 150},
                                                           {0.1f, 0.08f, 0.2f, 0.85f});
  promptText_ = UI::UiFactory::Label(*banner, "tutorialPromptText", "", 54, UI::UiFactory::kCream, {0.5f, 0.5f}, {0, 0},
                                     {860, 130});
  canvas->AddComponent<engine::ui::CanvasGroup>()->SetBlocksRaycasts(false);
}

void TutorialOverlay::BuildView() {
  engine::Runtime& rt = runtime();
  engine::GameObject* canvas = UI::UiFactory::Canvas(rt, &gameObject(), "TutorialCanvas", 50);
  view_ = canvas;
  // The shade takes every hit, so nothing under the overlay reacts meanwhile.
  engine::GameObject* shade = UI::UiFactory::FullScreen(*canvas, "tutorialShade", {0.02f, 0.02f, 0.08f, 0.55f}, true);
  engine::GameObject* popup = UI::UiFactory::RoundedPanel(*shade, "tutorialPopup", {0.5f, 0.5f}, {0, -380}, {900, 380},
                                                   {1.0f, 0.97f, 0.9f, 0.97f}, true);
  popup_ = popup;
  text_ = UI::UiFactory::Label(*popup, "tutorialText", "", 54, UI::UiFactory::kInk, {0.5f, 0.5f}, {0, 30}, {820, 260});
  hint_ = UI::UiFactory::Label(*popup, "tutorialHint", kTapHint, 34, {0.45f, 0.4f, 0.55f, 1}, {0.5f, 0.0f},
                               {0, 40}, {820, 60});
  // A soft ring over the step's target, pulsing; it lets every hit through.
  engine::GameObject* ring = UI::UiFactory::Panel(*shade, "tutorialHighlight", {0.5f, 0.5f}, {0, 0}, {420, 420},
                                                  {1.0f, 0.95f, 0.6f, 0.55f});
  if (auto* image = ring->GetComponent<engine::ui::Image>()) UI::UiFactory::UseSprite(*image, "soft_circle");
  highlight_ = ring;
  ring->SetActive(false);
  // A tap anywhere moves a text step on, not only one on the popup.
  auto* trigger = shade->AddComponent<engine::ui::EventTrigger>();
  trigger->AddEntry(engine::ui::kPointerDown, [this](const engine::ui::PointerEvent&) { NextStep(); });
  // The group sits on the canvas, so one alpha fades shade, popup and ring together.
  group_ = canvas->AddComponent<engine::ui::CanvasGroup>();
}

void TutorialOverlay::SetViewVisible(bool visible, float alpha) {
  engine::GameObject* view = view_.Get();
  if (!view) return;
  view->SetActive(visible);
  if (group_) group_->SetAlpha(alpha);
  // Finish gets here with tutorial_ already null, and CurrentText then gives an empty text.
  if (text_) text_->SetText(CurrentText());
  // The let-go step is moved on by the release, not by a tap.
  if (hint_) {
    const bool open = tutorial_ && step_ < static_cast<int>(tutorial_->steps.size());
    const std::string& hint = open ? tutorial_->steps[static_cast<std::size_t>(step_)].hint : kEmpty;
    hint_->SetText(hint.empty() ? kTapHint : hint);
  }
}

}  // namespace Brenvo::Tutorial
