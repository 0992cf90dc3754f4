/*
 * Gathers the state of the idle island into one JSON object from the live singletons and scene
 * objects, which it only reads. A section whose source is missing is still written, as an empty
 * object or array, so a reader finds the same keys each time.
 */
#include "island_dump.h"

#include <vector>

#include "TaskSystem/Demo/CollectibleBase.h"
#include "TaskSystem/Demo/InventoryUI.h"
#include "TaskSystem/Demo/MessageConstructor.h"
#include "TaskSystem/Demo/TopDownControl.h"
#include "TaskSystem/Demo/UIItem.h"
#include "TaskSystem/RewardManager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace brenvo_app {

void AppendIslandDump(engine::Runtime& runtime, engine::Json& d) {
  const TaskSystem::RewardManager* registry = TaskSystem::RewardManager::Instance;
  // Instance is shared by the whole process and may belong to another host's runtime; comparing
  // addresses keeps this dump to its own game.
  if (!registry || &registry->runtime() != &runtime) return;
  engine::Json island = engine::Json::object();

  engine::Json currencies = engine::Json::object();
  // The first entry of a name wins: amounts 5 and then 9 under one name give 5.
  for (const auto& c : registry->RewardData)
    if (!currencies.contains(c.rewardType)) currencies[c.rewardType] = c.amount;
  island["currencies"] = std::move(currencies);

  engine::Json character = engine::Json::object();
  if (const auto* control = TaskSystem::Demo::TopDownControl::Instance();
      control && &control->runtime() == &runtime) {
    const glm::vec3 p = control->transform().position();
    character["position"] = engine::Json::array({p.x, p.y, p.z});
    // Current speed limit relative to speedHolder: 6 over 4 gives 1.5. A speedHolder of zero or
    // less gives 1 and avoids the division.
    character["speedScale"] = control->speedHolder > 0 ? control->maxSpeed / control->speedHolder : 1.0f;
  }
  island["character"] = std::move(character);

  // Every collectible of the scene, also the inactive (an opened chest), in
  // the order the scene placed them.
  engine::Json collectibles = engine::Json::array();
  std::vector<TaskSystem::Demo::CollectibleBase*> placed;
  for (const engine::GameObject* root : runtime.roots()) root->GetComponentsInChildren(placed, true);
  for (const auto* c : placed) {
    engine::Json j = engine::Json::object();
    j["kind"] = c->Kind();
    j["life"] = c->life;
    j["state"] = c->StateName();
    collectibles.push_back(std::move(j));
  }
  island["collectibles"] = std::move(collectibles);

  engine::Json inventory = engine::Json::array();
  if (const auto* panel = runtime.FindObjectOfType<TaskSystem::Demo::InventoryUI>()) {
    for (const TaskSystem::Demo::UIItem* row : panel->ShownRows()) {
      engine::Json j = engine::Json::object();
      j["currency"] = row->currency;
      j["amount"] = row->desiredValue;
      inventory.push_back(std::move(j));
    }
  }
  island["inventory"] = std::move(inventory);

  engine::Json notices = engine::Json::array();
  for (const engine::GameObject* root : runtime.roots()) {
    std::vector<TaskSystem::Demo::MessageConstructor*> found;
    root->GetComponentsInChildren<TaskSystem::Demo::MessageConstructor>(found);
    for (const auto* notice : found) {
      engine::Json j = engine::Json::object();
      j["text"] = notice->text();
      j["index"] = notice->generateIndex();
      notices.push_back(std::move(j));
    }
  }
  island["notices"] = std::move(notices);
  // The caller's object is touched only here, once everything is gathered, so the early return
  // above leaves it as it was.
  d["island"] = std::move(island);
}

}  // namespace brenvo_app
