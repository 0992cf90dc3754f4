#pragma once
// Holds the game-state event. Whoever wants a new state raises it; handlers
// run in the order they subscribed (the game manager first).
#include "Data/GameState.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Managers {

class EventManager : public engine::Component {
 public:
  // Subscribers keep the returned Subscription for as long as they live, so a
  // torn-down scene never leaves a dangling handler behind.
  static thread_local engine::Event<GameState> OnGameStateChanged;

  // Raises the event when anybody listens (raising an empty event is a no-op).
  static void Raise(GameState state);
};

}  // namespace Brenvo::Managers
