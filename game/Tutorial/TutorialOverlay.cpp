#include "Tutorial/TutorialOverlay.h"

#include <algorithm>
#include <memory>

#include "Data/GameAssets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "UI/UiFactory.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"

namespace Brenvo::Tutorial {
namespace {
TutorialOverlay* g_instance = nullptr;
const std::string kEmpty;
}  // namespace

bool TutorialOverlay::skippable = false;

TutorialOverlay::TutorialOverlay() { WantsUpdates(engine::kUpdate); }

TutorialOverlay* TutorialOverlay::Instance() { return g_instance; }

void TutorialOverlay::Awake() {
  g_instance = this;
  BuildView();
  SetViewVisible(false, 0);
}

void TutorialOverlay::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

const std::string& TutorialOverlay::CurrentText() const {
  if (!tutorial_ || step_ >= static_cast<int>(tutorial_->steps.size())) return kEmpty;
  return tutorial_->steps[static_cast<std::size_t>(step_)].text;
}

void TutorialOverlay::LoadTutorial(std::string_view name, bool /*announce*/) {
  const Data::TutorialData* data = Data::GameAssets::Get().FindTutorial(name);
  if (!data) {
    engine::Log::Warning("no tutorial named {}", name);
    return;
  }
  tutorial_ = data;
  name_ = std::string(name);
  step_ = 0;
  fading_ = false;
  ShowStep();
}

void TutorialOverlay::NextStep() {
  if (!tutorial_ || fading_) return;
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
  if (!fading_) return;
  fadeLeft_ -= runtime().time().deltaTime;
  SetViewVisible(true, std::max(0.0f, fadeLeft_ / kFadeSeconds));
  if (fadeLeft_ <= 0) Finish();
}

void TutorialOverlay::Finish() {
  fading_ = false;
  tutorial_ = nullptr;
  name_.clear();
  step_ = 0;
  SetViewVisible(false, 0);
  OnTutorialComplete.Raise();
}

void TutorialOverlay::ShowStep() { SetViewVisible(true, 1); }

void TutorialOverlay::BuildView() {
  engine::Runtime& rt = runtime();
  engine::GameObject* canvas = UI::UiFactory::Canvas(rt, &gameObject(), "TutorialCanvas", 50);
  view_ = canvas;
  // The shade takes every hit, so nothing under the overlay reacts meanwhile.
  engine::GameObject* shade = UI::UiFactory::FullScreen(*canvas, "tutorialShade", {0.02f, 0.02f, 0.08f, 0.55f}, true);
  engine::GameObject* popup = UI::UiFactory::RoundedPanel(*shade, "tutorialPopup", {0.5f, 0.5f}, {0, -380}, {900, 380},
                                                   {1.0f, 0.97f, 0.9f, 0.97f}, true);
  text_ = UI::UiFactory::Label(*popup, "tutorialText", "", 54, UI::UiFactory::kInk, {0.5f, 0.5f}, {0, 30}, {820, 260});
  hint_ = UI::UiFactory::Label(*popup, "tutorialHint", "Tap to continue", 34, {0.45f, 0.4f, 0.55f, 1}, {0.5f, 0.0f},
                               {0, 40}, {820, 60});
  auto* trigger = popup->AddComponent<engine::ui::EventTrigger>();
  trigger->AddEntry(engine::ui::kPointerDown, [this](const engine::ui::PointerEvent&) { NextStep(); });
  group_ = canvas->AddComponent<engine::ui::CanvasGroup>();
}

void TutorialOverlay::SetViewVisible(bool visible, float alpha) {
  engine::GameObject* view = view_.Get();
  if (!view) return;
  view->SetActive(visible);
  if (group_) group_->SetAlpha(alpha);
  if (text_) text_->SetText(CurrentText());
}

}  // namespace Brenvo::Tutorial
