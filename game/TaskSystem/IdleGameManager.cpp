#include "TaskSystem/IdleGameManager.h"

namespace {
// One per thread: games side by side on threads each have their own island.
thread_local IdleGameManager* gInstance = nullptr;
}

IdleGameManager::~IdleGameManager() {
  if (gInstance == this) gInstance = nullptr;
}

IdleGameManager* IdleGameManager::instance() { return gInstance; }

void IdleGameManager::Awake() { gInstance = this; }
