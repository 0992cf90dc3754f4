#pragma once
// Layout of a UI element inside its parent's rectangle, on top of the object's
// ordinary Transform. Sizes and positions are canvas units (1080 x 1920
// reference pixels on a screen-space canvas).
//
// The element's rectangle: its corners sit at anchorMin / anchorMax (fractions
// of the parent rectangle) plus sizeDelta; `pivot` (fractions of the element)
// is the point that anchoredPosition places, relative to the anchors' point.
// The Transform's local position holds that pivot relative to the parent's
// pivot, so tweens that move the Transform move the element, and local scale
// and rotation apply around the pivot (scale 0 hides an element: it is neither
// drawn nor hit). When the parent's rectangle changes (another screen shape),
// the anchored position is kept. Re-parenting keeps the anchored position too.

#include <array>

#include <glm/glm.hpp>

#include "engine/ui/ui_component.h"

namespace engine::ui {

struct Rect {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

class RectTransform final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Rect; }
  // The object's RectTransform, added when missing.
  static RectTransform& Of(GameObject& object);

  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  // These keep the anchored position.
  void SetAnchorMin(glm::vec2 a);
  void SetAnchorMax(glm::vec2 a);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s);
  // Size when the anchors meet (sizeDelta then is the size).
  void SetSize(glm::vec2 s) { SetSizeDelta(s); }

  glm::vec2 anchoredPosition();
  void SetAnchoredPosition(glm::vec2 p);

  // Fills the parent (anchors 0..1, no offsets).
  void Stretch();
  // Anchors and pivot at the same fraction of the parent, e.g. (0.5, 1) for top
  // centre; the element then sits at `offset` from that point with `size`.
  void Place(glm::vec2 anchorAndPivot, glm::vec2 offset, glm::vec2 size);

  // Size of the element's rectangle in its own units (before the Transform's
  // scale) and the rectangle around the pivot.
  glm::vec2 size() const;
  Rect rect() const { return {-pivot_ * size(), (glm::vec2(1.0f) - pivot_) * size()}; }

  // Corners on the logical screen (pixels, origin bottom-left): bottom-left,
  // top-left, top-right, bottom-right. All equal when scaled to zero.
  std::array<glm::vec2, 4> ScreenCorners();
  // Bounds of the corners and their centre.
  Rect ScreenRect();
  glm::vec2 ScreenCenter() { return ScreenRect().center(); }
  // False when the element is scaled to zero (or its canvas faces away).
  bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local);

  // The parent's RectTransform, or nullptr at the top of a UI tree.
  RectTransform* parentRect() const;

  // Brings the Transform's local position in line with the parent's current
  // rectangle. The UI system calls it top-down on the sub-trees whose change
  // marks say something moved their rectangles: every setter above marks the
  // object when it changes a value.
  void Reconcile();

  void Awake() override;

 private:
  friend class Canvas;
  glm::vec2 AnchorReference() const;  // anchors' point relative to the parent's pivot
  // This rectangle changed: it and everything under it are laid out again.
  void Changed() { transform().MarkChanged(); }

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100.0f};
  glm::vec2 appliedReference_{0.0f};
  bool referenced_ = false;
  bool drivenByCanvas_ = false;  // a root canvas sets its size
};

}  // namespace engine::ui
