/*
 * Counts announced resources per currency and turns the counts into pooled notices, at most once
 * per time window. Events drive both steps, and Update serves just to release counts held back by
 * a window.
 */
#include "TaskSystem/Demo/Announcer.h"

#include "Data/Object/OPrefabInfo.h"
#include "Managers/PoolManager.h"
#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/MessageConstructor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {

void Announcer::OnEnable() {
  announced_ = DemoEvents::OnCurrencyCollected.Subscribe([this](const std::string& type) { WaitForAmount(type); });
  arrived_ = DemoEvents::OnResourcesCollected.Subscribe([this] { ReleaseCollectedMessages(); });
}

void Announcer::OnDisable() {
  announced_.Release();
  arrived_.Release();
}

void Announcer::WaitForAmount(const std::string& currencyType) {
  for (RewardNotify& n : rewardNotifies)
    if (n.currencyType == currencyType) {
      ++n.amount;
      // One flag covers all unknown currencies, so only the first is logged.
      return;
    }
  // A set-up error: a resource credits a currency nobody announces.
  if (!warnedUnknown_) engine::Log::Error("Announcer: no notice for currency \"{}\"", currencyType);
  warnedUnknown_ = true;
}

void Announcer::Update() {
  // The test is the strict opposite of the one in ReleaseCollectedMessages, so the call can't be
  // held back again. With a release at 10 s and a timeSpan of 1, an arrival at 10.4 waits for the
  // first frame after 11.
  if (releaseDue_ && runtime().time().time > nextCheck) ReleaseCollectedMessages();
}

void Announcer::ReleaseCollectedMessages() {
  const double now = runtime().time().time;
  if (now <= nextCheck) {
    // Held back, not dropped: the window's end releases them.
    for (const RewardNotify& n : rewardNotifies) releaseDue_ |= n.amount > 0;
    return;
  }
  releaseDue_ = false;
  nextCheck = now + timeSpan;
  GenerateMessages();
  ResetValues();
}

void Announcer::GenerateMessages() {
  int index = 0;
  // The index grows only for counts above zero, so the stack has no gaps: counts 0, 3, 0, 2 give
  // indices 1 and 2.
  for (const RewardNotify& n : rewardNotifies)
    if (n.amount > 0) GenerateAndSet(n.currencyIcon, n.amount, ++index);
}

void Announcer::GenerateAndSet(const std::string& icon, int amount, int generateIndex) {
  Brenvo::Managers::PoolManager* home = pool.Get();
  Brenvo::Data::Object::OPrefabInfo* copy = home ? home->GetFromPool(msgPrefab) : nullptr;
  auto* notice = copy ? copy->gameObject().GetComponent<MessageConstructor>() : nullptr;
  if (!notice) return;
  const engine::GameObject* over = character ? character.Get() : &gameObject();
  notice->SetValuesAndRise(icon, amount, generateIndex, over->transform().position());
}

void Announcer::ResetValues() {
  for (RewardNotify& n : rewardNotifies) n.amount = 0;
}

}  // namespace TaskSystem::Demo
