/*
 * Keeps a clamped value and shows it through the anchors of the fill and the handle. A press or
 * drag becomes a fraction of the slider's width and goes through SetNormalizedValue to SetValue.
 * Both SetValue and SetRange end in SetValueWithoutNotify, which clamps and then moves the
 * anchors, so a range change that moves the value raises no event.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Slider::SetRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  SetValueWithoutNotify(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, min_, max_);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: dragging further right when the value is already at the maximum
  // raises nothing.
  if (value_ != before) onValueChanged_.Raise(value_);
}

bool Slider::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* f = fill_.Get()) f->SetAnchors({0, f->anchorMin().y}, {n, f->anchorMax().y});
  if (RectTransform* h = handle_.Get()) h->SetAnchors({n, h->anchorMin().y}, {n, h->anchorMax().y});
}

void Slider::OnPointerEvent(const PointerEvent& event) {
  if (!IsInteractable()) return;
  RectTransform& rect = RectTransform::Of(gameObject());
  glm::vec2 local;
  if (!rect.ScreenPointToLocal(event.position, local)) return;
  const Rect r = rect.rect();
  if (r.size().x <= 0) return;
  SetNormalizedValue(std::clamp((local.x - r.min.x) / r.size().x, 0.0f, 1.0f));
}

}  // namespace engine::ui
