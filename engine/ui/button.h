#pragma once
// A clickable element. Its target graphic (the Image on the same object
// unless set) shows the state: normal, pressed (while the pointer that went
// down on it is held) and disabled tints multiply the graphic's colour.
// onClick runs when a click lands while the button is interactable, enabled
// and not disabled by a CanvasGroup above.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_component.h"

namespace engine::ui {

class Button final : public UiComponent, public PointerHandler {
 public:
  UiRole role() const override { return UiRole::Button; }

  // Listeners: onClick().Add(fn) returns an id for Remove(id); Clear() drops all.
  Event<>& onClick() { return onClick_; }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { Assign(interactable_, on); }
  // Own flag, enabled and active, and every CanvasGroup above allows it.
  bool IsInteractable() const;

  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) {
    target_ = g;
    NoteChange();
  }
  void SetTints(glm::vec4 normal, glm::vec4 pressed, glm::vec4 disabled) {
    Assign(normalTint_, normal);
    Assign(pressedTint_, pressed);
    Assign(disabledTint_, disabled);
  }
  bool isPressed() const { return pressed_; }

  // Simulates a click (script drivers, keyboard shortcuts): same rules as a tap.
  void Click();

  unsigned pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void OnPointerEvent(const PointerEvent& event) override;
  // Keeps the target graphic's tint in line with the state; the UI system
  // calls it before drawing.
  void ApplyTint();

  void OnDisable() override;

 private:
  Event<> onClick_;
  Handle<Graphic> target_;
  glm::vec4 normalTint_{1.0f};
  glm::vec4 pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
