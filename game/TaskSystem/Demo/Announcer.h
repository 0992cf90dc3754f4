#pragma once
// Collects the announcements of resources that start flying and, when they
// arrive, releases one "+N" notice per currency over the character's head.
//
// A release happens on an arrival once `timeSpan` seconds (game time) have
// passed since the last one: the notices go out in `rewardNotifies` order,
// the first with index 1, stacked upwards, and every count starts again
// from 0. An arrival inside the window lets the counts build up, and they
// go out when the window closes, so the last resources of a burst are
// announced even when nothing arrives after them.
#include <string>
#include <vector>

#include "TaskSystem/Demo/RewardNotify.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {
class PoolManager;
}
namespace engine {
class GameObject;
}

namespace TaskSystem::Demo {

class Announcer : public engine::Component {
 public:
  std::vector<RewardNotify> rewardNotifies;  // one per currency
  int msgPrefab = 0;                         // the notice's pool template id
  engine::Handle<Brenvo::Managers::PoolManager> pool;
  double nextCheck = 0;                      // game time of the next possible release
  float timeSpan = 1;
  // Whose head the notices rise over; this object when unset.
  engine::Handle<engine::GameObject> character;

  // One more announcement of `currencyType`.
  void WaitForAmount(const std::string& currencyType);
  void ReleaseCollectedMessages();
  void GenerateMessages();
  void GenerateAndSet(const std::string& icon, int amount, int generateIndex);
  void ResetValues();

  Announcer() { WantsUpdates(engine::kUpdate); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool releaseDue_ = false;  // counts wait for the window to close
  engine::Subscription announced_, arrived_;
  bool warnedUnknown_ = false;
};

}  // namespace TaskSystem::Demo
