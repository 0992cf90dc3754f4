/*
 * Tracks whether the button is held, raises the click event, and derives the target graphic's tint
 * from both that flag and the interactable check.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine::ui {

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Button::Click() {
  if (IsInteractable()) onClick_.Raise();
}

void Button::OnPointerEvent(const PointerEvent& event) {
  switch (event.type) {
    case kPointerDown:
      Assign(pressed_, IsInteractable());
      break;
    case kPointerUp:
      Assign(pressed_, false);
      break;
    case kPointerClick:
      Click();
      break;
    default:
      break;
  }
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Disabled wins over pressed: a button blocked while held shows the disabled tint even though
  // pressed_ is still true.
  g->SetTint(!IsInteractable() ? disabledTint_ : (pressed_ ? pressedTint_ : normalTint_));
}

void Button::OnDisable() { Assign(pressed_, false); }

}  // namespace engine::ui
