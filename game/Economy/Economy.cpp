/*
 * Adds gold to the stored total: with 100 stored, SetGold(235) stores 335 and leaves 335 in gold.
 */
#include "Economy/Economy.h"

#include "Managers/DataManager.h"
#include "Util/Constants.h"
#include "engine/core/log.h"

thread_local int Economy::gold = 0;
thread_local Economy* Economy::instance = nullptr;

void Economy::Awake() {
  if (!instance) instance = this;
}

// A later Economy being destroyed must not unregister the first one.
void Economy::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Economy::SetGold(int goldValue) {
  using Brenvo::Managers::DataManager;
  using Brenvo::Util::Constants;
  gold = DataManager::GetData(Constants::Data::GoldPref, 0);
  engine::Log::Info("{}", goldValue);
  gold += goldValue;
  DataManager::SetData(Constants::Data::GoldPref, gold);
}
