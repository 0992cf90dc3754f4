/*
 * Finds the current player's cube through the game manager, then scans the list once for the
 * closest match to `from`, leaving that cube out.
 */
#include "Util/TransformUtility.h"

#include <limits>

#include <glm/glm.hpp>

#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "engine/core/transform.h"

namespace Brenvo::Util {

using Gameplay::Cube::CubeController;

CubeController* TransformUtility::FindNearest(const std::vector<CubeController*>& cubes, const CubeController& from) {
  auto* gm = Managers::GameManager::Instance;
  // A null link anywhere in this chain yields nullptr, which excludes no further cube because null
  // entries are skipped anyway.
  const CubeController* shooterCube =
      gm && gm->LevelManager && gm->LevelManager->currentPlayer ? gm->LevelManager->currentPlayer->currentCube : nullptr;
  const glm::vec3 origin = from.transform().position();
  CubeController* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (CubeController* c : cubes) {
    if (!c || c == &from || c == shooterCube) continue;
    if (c->number != from.number || c->fruitType != from.fruitType) continue;
    const glm::vec3 p = c->transform().position();
    if (p.z <= kMinTargetZ) continue;
    const float d = glm::distance(p, origin);
    // Starting from infinity lets the first finite distance win; distances 2, 1.5, 1.5 pick the
    // second entry, as equality does not replace it.
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

}  // namespace Brenvo::Util
