#pragma once
// Something a canvas draws: images and texts. Colours are straight RGBA in
// [0, 1]; the drawn colour is color x tint (set by a Button's state) x the
// alpha of the CanvasGroups above. Only graphics with raycastTarget take
// pointer hits, over their whole rectangle.

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_component.h"

namespace engine::ui {

class Graphic : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Graphic; }

  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { Assign(color_, c); }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { Assign(color_, {color_.r, color_.g, color_.b, a}); }
  bool raycastTarget() const { return raycastTarget_; }
  // Hit tests read it as they go: nothing to mark.
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& t) { Assign(tint_, t); }

  RectTransform& rectTransform() { return RectTransform::Of(gameObject()); }

  // Appends the graphic in its own local space; `rect` is its rectangle and
  // `color` the final colour (colour, tint and group alpha applied).
  virtual void Build(UiBuilder& builder, const Rect& rect, const glm::vec4& color) const = 0;

  void Awake() override { RectTransform::Of(gameObject()); }

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
