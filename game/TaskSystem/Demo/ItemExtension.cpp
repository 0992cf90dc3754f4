/*
 * Ties the character's speed to the tool's visibility. The collector's tool methods call in here
 * first and set the animation layer's weight themselves afterwards.
 */
#include "TaskSystem/Demo/ItemExtension.h"

#include "TaskSystem/Demo/Collector.h"
#include "TaskSystem/Demo/TopDownControl.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace TaskSystem::Demo {

void ItemExtension::SetAsActive(Collector& collector, engine::GameObject* item, std::string_view animName,
                                int itemLayer) {
  // Comes before the null check, so the character slows even when no tool object is set;
  // Deactivate likewise restores the speed without one.
  if (TopDownControl* control = TopDownControl::Instance()) control->Slow();
  if (!item) return;
  collector.activeTool = &item->transform();
  item->transform().SetLocalScale(glm::vec3(collector.toolScale));
  if (collector.animator) collector.animator->Play(animName, itemLayer, 0.0f);
}

void ItemExtension::Deactivate(Collector& /*collector*/, engine::GameObject* item) {
  if (TopDownControl* control = TopDownControl::Instance()) control->Fast();
  if (item) item->transform().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace TaskSystem::Demo
