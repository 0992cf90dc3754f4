/*
 * Shows and hides panels by tweening or setting their scale, or by switching activation. The scale
 * methods first kill the tween stored under the panel's id, so an earlier hide can't go on
 * shrinking a panel that is being shown.
 */
#include "engine/ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace engine::ui {
namespace {
// One id per panel object, so a new show/hide replaces the running one.
std::int64_t PanelTweenId(const GameObject& panel) {
  const ObjectId id = panel.Id();
  // Index and generation fill separate halves, so objects that differ in either get different ids;
  // the constant XOR keeps them distinct.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(id.index) << 32) | id.generation) ^ 0x50414E454Cll;
}
}  // namespace

TweenHandle Panel::ShowByScale(GameObject& panel, float seconds, bool fromZero) {
  if (TweenSystem* s = panel.runtime().Service<TweenSystem>()) s->KillById(PanelTweenId(panel));
  panel.SetActive(true);
  if (fromZero) panel.transform().SetLocalScale(glm::vec3(0.0f));
  return Tween::Scale(panel.transform(), 1.0f, seconds).SetId(PanelTweenId(panel));
}

TweenHandle Panel::HideByScale(GameObject& panel, float seconds, bool deactivateAtEnd) {
  if (TweenSystem* s = panel.runtime().Service<TweenSystem>()) s->KillById(PanelTweenId(panel));
  TweenHandle h = Tween::Scale(panel.transform(), 0.0f, seconds).SetId(PanelTweenId(panel));
  if (deactivateAtEnd) {
    // The callback holds a handle and looks the panel up when the tween ends, as it may be gone by
    // then.
    Handle<GameObject> target(&panel);
    h.OnComplete([target] {
      if (GameObject* go = target.Get()) go->SetActive(false);
    });
  }
  return h;
}

void Panel::SetScaleShown(GameObject& panel, bool shown) {
  if (TweenSystem* s = panel.runtime().Service<TweenSystem>()) s->KillById(PanelTweenId(panel));
  panel.transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void Panel::Show(GameObject& panel) { panel.SetActive(true); }
void Panel::Hide(GameObject& panel) { panel.SetActive(false); }

bool Panel::IsShown(const GameObject& panel) {
  if (!panel.activeInHierarchy()) return false;
  const glm::vec3 s = panel.transform().lossyScale();
  // World scale, so a parent scaled to zero hides the panel too.
  return s.x != 0.0f && s.y != 0.0f;
}

}  // namespace engine::ui
