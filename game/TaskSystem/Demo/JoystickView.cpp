/*
 * Builds a ring with a knob inside it on a canvas of its own, then redraws both from
 * TopDownControl's state in each late update. It only reads the control and never feeds anything
 * back.
 */
#include "TaskSystem/Demo/JoystickView.h"

#include "TaskSystem/Demo/TopDownControl.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace TaskSystem::Demo {

JoystickView::JoystickView() { WantsUpdates(engine::kLateUpdate); }

JoystickView* JoystickView::Build(engine::Runtime& runtime, engine::GameObject* parent, int sortOrder) {
  using Brenvo::UI::UiFactory;
  engine::GameObject* canvas = UiFactory::Canvas(runtime, parent, "joystick", sortOrder);
  auto* view = canvas->AddComponent<JoystickView>();
  // A dark ring and a white knob: both read on the bright grass and sand.
  view->ring = UiFactory::Panel(*canvas, "joystickRing", {0, 0}, {0, 0}, {240, 240}, {0.08f, 0.12f, 0.22f, 0.35f});
  view->knob = UiFactory::Panel(*view->ring, "joystickKnob", {0.5f, 0.5f}, {0, 0}, {120, 120}, {1, 1, 1, 0.9f});
  for (engine::GameObject* go : {view->ring, view->knob})
    if (auto* image = go->GetComponent<engine::ui::Image>()) UiFactory::UseSprite(*image, "soft_circle");
  // The centred pivot makes the anchored position below mean the ring's middle, so the ring
  // surrounds the touch point.
  engine::ui::RectTransform::Of(*view->ring).SetPivot({0.5f, 0.5f});
  view->ring->transform().SetLocalScale(glm::vec3(0.0f));
  return view;
}

void JoystickView::LateUpdate() {
  if (!ring || !knob) return;
  const TopDownControl* control = TopDownControl::Instance();
  const bool shown = control && control->isActiveAndEnabled() && control->tracking();
  // The knob is the ring's child, so scaling the ring to 0 hides both.
  ring->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
  if (!shown) return;
  // Screen pixels to canvas units: the canvas's transform holds its scale.
  const float scale = transform().lossyScale().x > 0 ? transform().lossyScale().x : 1.0f;
  // On a canvas scaled by 2, a press at pixel 600 lands at unit 300. A scale of zero or less
  // counts as 1, which keeps the division valid.
  engine::ui::RectTransform::Of(*ring).SetAnchoredPosition(glm::vec2(control->hitDownPosition) / scale);
  const glm::vec2 d(control->offset);
  const float length = glm::length(d);
  // Direction comes from the offset, distance from the magnitude: offset (30, 40) has length 50
  // and direction (0.6, 0.8), so magnitude 0.5 moves the knob by (0.3, 0.4) of travel. A zero
  // offset has no direction and leaves the knob centred.
  const glm::vec2 push = length > 0 ? d / length * control->normalizedInputMagnitude * travel : glm::vec2(0.0f);
  engine::ui::RectTransform::Of(*knob).SetAnchoredPosition(push);
}

}  // namespace TaskSystem::Demo
