#pragma once
// A horizontal value control. value runs from minValue to maxValue (0..1 by
// default); the fill rectangle's right anchor follows the normalised value
// (left to right), so a stretched fill image shows it. Pressing or dragging
// on the slider sets the value from the pointer's x within the slider's
// rectangle while it is interactable.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_component.h"

namespace engine::ui {

class Slider final : public UiComponent, public PointerHandler {
 public:
  UiRole role() const override { return UiRole::Selectable; }

  float value() const { return value_; }
  // Clamped to [minValue, maxValue]; raises onValueChanged when it changes.
  void SetValue(float v);
  // Without raising onValueChanged (mirroring a value set elsewhere).
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * n); }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;

  // The fill rectangle (anchors driven) and an optional handle (anchored at
  // the value).
  void SetFillRect(RectTransform* fill) { fill_ = fill; UpdateVisuals(); }
  void SetHandleRect(RectTransform* handle) { handle_ = handle; UpdateVisuals(); }

  Event<float>& onValueChanged() { return onValueChanged_; }

  unsigned pointerEvents() const override { return kPointerDown | kPointerDrag; }
  void OnPointerEvent(const PointerEvent& event) override;

 private:
  void UpdateVisuals();

  float value_ = 0, min_ = 0, max_ = 1;
  bool interactable_ = true;
  Handle<RectTransform> fill_, handle_;
  Event<float> onValueChanged_;
};

}  // namespace engine::ui

template <>
struct engine::TweenFillAccess<engine::ui::Slider> {
  static float Get(const engine::ui::Slider& s) { return s.normalizedValue(); }
  static void Set(engine::ui::Slider& s, float f) { s.SetNormalizedValue(f); }
};
