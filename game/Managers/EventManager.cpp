/*
 * Holds each thread's own game-state event and raises it only when it has subscribers.
 */
#include "Managers/EventManager.h"

namespace Brenvo::Managers {

thread_local engine::Event<GameState> EventManager::OnGameStateChanged;

void EventManager::Raise(GameState state) {
  if (!OnGameStateChanged.Empty()) OnGameStateChanged.Raise(state);
}

}  // namespace Brenvo::Managers
