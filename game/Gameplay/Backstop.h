#pragma once
// A low wall behind the shooter at the board's near end. A shot that bounces
// back off the pile comes to rest against it instead of dropping off the
// board behind the player. The pyramid's push is the one way cubes are meant
// to leave over the near end: while the hands push, and for a moment after,
// the wall is lowered (its collider off), and it rises again only once no
// cube lies where it stands.
#include <glm/glm.hpp>

#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace engine {
class BoxCollider;
}

namespace Brenvo::Gameplay {

class Backstop : public engine::Component, public Interfaces::ILinked {
 public:
  // Seconds after a push has ended before the wall may rise: cubes the push
  // tipped over the edge are still on their way down.
  static constexpr double kLoweredAfterPush = 2.0;
  // How long a push moves the hands (the pyramid's punch).
  static constexpr double kPushLength = 2.5;

  Backstop();
  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  void FixedUpdate() override;

  bool raised() const;

 private:
  bool Lowered() const;
  bool CubeInTheWay() const;

  Interfaces::GameplayLinks links_;
  engine::BoxCollider* wall_ = nullptr;
};

}  // namespace Brenvo::Gameplay
