#pragma once
// The moment a swing lands. The swing clips raise an event at impact, which
// the character's builder routes to ToolHit(): it marks the hit for the hit
// loop of the collectible being worked and announces where it landed (the
// hand) to every collectible.
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace TaskSystem::Demo {

class OnToolHit : public engine::Component {
 public:
  // A swing has landed and no hit loop has taken it yet. One flag for all
  // collectibles of this thread's game: the first loop that sees it consumes
  // it, and a swing in a game on another thread never lands here.
  static inline thread_local bool hit = false;

  engine::Transform* handPos = nullptr;  // where the swing lands; empty: this object

  void ToolHit();
};

}  // namespace TaskSystem::Demo
