#pragma once
// Settings for a whole sub-tree: alpha multiplies the colours of every graphic
// below, interactable = false disables every button and slider below, and
// blocksRaycasts = false lets pointer hits pass through the sub-tree.
// ignoreParentGroups stops the groups above from applying.

#include "engine/tween/tween_types.h"
#include "engine/ui/ui_component.h"

namespace engine::ui {

class CanvasGroup final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Group; }

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { Assign(alpha_, a < 0 ? 0.0f : (a > 1 ? 1.0f : a)); }
  bool interactable() const { return interactable_; }
  // Buttons below show it in their tint.
  void SetInteractable(bool on) { Assign(interactable_, on); }
  // Hit tests read it as they go: nothing to note.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { Assign(ignoreParentGroups_, on); }

  // Whether the groups at and above `object` let it be used / hit.
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui

// Fade tweens on a group animate its alpha.
template <>
struct engine::TweenColorAccess<engine::ui::CanvasGroup> {
  static glm::vec4 Get(const engine::ui::CanvasGroup& g) { return {1, 1, 1, g.alpha()}; }
  static void Set(engine::ui::CanvasGroup& g, const glm::vec4& c) { g.SetAlpha(c.a); }
};
