/*
 * Answers interaction and raycast queries by walking from an object up through its parents until a
 * group refuses or stops the walk; with no refusal the answer is yes.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine::ui {
namespace {
template <class Pred>
bool AllGroups(const GameObject& object, Pred pred) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const auto* g = t->gameObject().GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!pred(*g)) return false;
    // Checked after pred, so this group's own setting still counts.
    if (g->ignoreParentGroups()) break;
  }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

}  // namespace engine::ui
