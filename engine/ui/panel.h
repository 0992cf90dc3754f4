#pragma once
// Showing and hiding panels the game's way: by scaling between 0 and 1 with a
// short tween (the tween system's default ease), or by activation. A new
// show or hide of a panel replaces the one still running on it (other tweens
// on the panel are left alone).

#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Panel {
 public:
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kHideSeconds = 0.25f;

  // Activates the panel and scales it to 1 (from 0 when fromZero).
  static TweenHandle ShowByScale(GameObject& panel, float seconds = kShowSeconds, bool fromZero = true);
  // Scales the panel to 0; deactivates it at the end when asked.
  static TweenHandle HideByScale(GameObject& panel, float seconds = kHideSeconds, bool deactivateAtEnd = false);
  // At once: scale 1 or 0 (the object stays active).
  static void SetScaleShown(GameObject& panel, bool shown);
  static void Show(GameObject& panel);
  static void Hide(GameObject& panel);
  // Active in the hierarchy and not scaled to zero.
  static bool IsShown(const GameObject& panel);
};

}  // namespace engine::ui
