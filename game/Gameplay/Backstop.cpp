#include "Gameplay/Backstop.h"

#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/ILevelPieces.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"

namespace Brenvo::Gameplay {

Backstop::Backstop() { WantsUpdates(engine::kFixedUpdate); }

void Backstop::Awake() { wall_ = gameObject().GetComponent<engine::BoxCollider>(); }

bool Backstop::raised() const { return wall_ && wall_->enabled(); }

bool Backstop::Lowered() const {
  const auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr;
  if (!pyramid) return false;
  return pyramid->handsPushing || runtime().time().time - pyramid->lastPushTime < kPushLength + kLoweredAfterPush;
}

bool Backstop::CubeInTheWay() const {
  if (!wall_ || !links_.board) return false;
  const glm::vec3 half = 0.5f * wall_->size() * glm::abs(transform().lossyScale());
  for (const Cube::CubeController* cube : links_.board->cubesInScene())
    if (cube && cube->gameObject().activeInHierarchy() && cube->Overlaps(wall_->worldCenter(), half)) return true;
  return false;
}

void Backstop::FixedUpdate() {
  if (!wall_) return;
  if (Lowered()) {
    if (wall_->enabled()) wall_->SetEnabled(false);
  } else if (!wall_->enabled() && !CubeInTheWay()) {
    wall_->SetEnabled(true);
  }
}

}  // namespace Brenvo::Gameplay
