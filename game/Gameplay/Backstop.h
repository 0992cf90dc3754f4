#pragma once
// A low wall behind the shooter at the board's near end. A shot that bounces
// back off the pile comes to rest against it instead of dropping off the
// board behind the player. The pyramid's push is the one way cubes are meant
// to leave over the near end: while the hands push, and for a moment after,
// the wall is lowered (its collider off), and it rises again only once no
// cube lies where it stands. A cube the push left lying there, or over the
// edge behind it, is moved back onto the board meanwhile, so that it is not
// the next one to go over.
// It stops cubes far higher than it shows (see GameTemplates::kCatchHeight).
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
  // Forward speed given to a cube that keeps the wall from rising: one lying
  // where it stands, or behind it over the edge (up to kCatchDepth) and not
  // yet dropping (its bottom above kDropped).
  static constexpr float kClearSpeed = 3.0f;
  static constexpr float kCatchDepth = 2.5f;
  static constexpr float kDropped = -0.5f;

  Backstop();
  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  void FixedUpdate() override;

  bool raised() const;

 private:
  bool Lowered() const;
  // Whether a cube keeps the wall from rising; with `clear`, such cubes are
  // also sent forward onto the board.
  bool CubeInTheWay(bool clear) const;

  Interfaces::GameplayLinks links_;
  engine::BoxCollider* wall_ = nullptr;
};

}  // namespace Brenvo::Gameplay
