#include "TaskSystem/IdleGameManager.h"

namespace {
IdleGameManager* gInstance = nullptr;
}

IdleGameManager::~IdleGameManager() {
  if (gInstance == this) gInstance = nullptr;
}

IdleGameManager* IdleGameManager::instance() { return gInstance; }

void IdleGameManager::Awake() { gInstance = this; }
