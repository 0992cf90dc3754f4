/*
 * Switches a wall collider off around a pyramid push and on again afterwards. Each physics step
 * asks Lowered first; once that turns false, the wall stays off until CubeInTheWay finds its space
 * empty, and cubes found there are pushed towards the board meanwhile.
 */
#include "Gameplay/Backstop.h"

#include <algorithm>

#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/ILevelPieces.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace Brenvo::Gameplay {

Backstop::Backstop() { WantsUpdates(engine::kFixedUpdate); }

void Backstop::Awake() { wall_ = gameObject().GetComponent<engine::BoxCollider>(); }

bool Backstop::raised() const { return wall_ && wall_->enabled(); }

// The time test keeps the wall down after handsPushing ends, until both durations have passed
// since lastPushTime.
bool Backstop::Lowered() const {
  const auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr;
  if (!pyramid) return false;
  return pyramid->handsPushing || runtime().time().time - pyramid->lastPushTime < kPushLength + kLoweredAfterPush;
}

bool Backstop::CubeInTheWay(bool clear) const {
  if (!wall_ || !links_.board) return false;
  const glm::vec3 centre = wall_->worldCenter();
  const glm::vec3 half = 0.5f * wall_->size() * glm::abs(transform().lossyScale());
  // Where it stands, and behind it as far as a cube can lie over the edge
  // and still be drawn back.
  const glm::vec3 zoneCentre = centre - glm::vec3(0, 0, kCatchDepth * 0.5f);
  // Shifting the centre back by half the depth and growing the half size by as much keeps the
  // front face in place. With a half size of 0.5 and a depth of 2, z runs from -2.5 to 0.5 around
  // the wall's centre.
  const glm::vec3 zoneHalf = half + glm::vec3(0, 0, kCatchDepth * 0.5f);
  bool blocked = false;
  for (Cube::CubeController* cube : links_.board->cubesInScene()) {
    if (!cube || !cube->gameObject().activeInHierarchy() || !cube->collision) continue;
    const float bottom = cube->collision->worldCenter().y - cube->WorldHalfExtents().y;
    const bool there = cube->Overlaps(centre, half) || (bottom > kDropped && cube->Overlaps(zoneCentre, zoneHalf));
    if (!there) continue;
    // The loop goes on after a hit so that every blocking cube gets its push in the same step.
    blocked = true;
    // The board lies towards +z; a cube already going there is left to go.
    if (clear && cube->body && cube->body->velocity().z < kClearSpeed * 0.5f)
      cube->body->AddForce({0, 0, kClearSpeed - std::max(cube->body->velocity().z, 0.0f)},
                           engine::ForceMode::VelocityChange);
  }
  return blocked;
}

void Backstop::FixedUpdate() {
  if (!wall_) return;
  if (Lowered()) {
    if (wall_->enabled()) wall_->SetEnabled(false);
  } else if (!wall_->enabled() && !CubeInTheWay(true)) {
    wall_->SetEnabled(true);
  }
}

}  // namespace Brenvo::Gameplay
