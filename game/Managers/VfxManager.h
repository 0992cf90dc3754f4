#pragma once
// Effects the game plays by name: the merge sparkle, confetti on a win, and
// pooled explosions.
#include <glm/glm.hpp>

#include "Managers/GameState.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class ParticleSystem;
}

namespace Brenvo::Managers {

class VfxManager : public engine::Component {
 public:
  static constexpr int kLaserBeamId = 6;
  static constexpr int kLaserParticleId = 7;
  static constexpr int kExplosionId = 8;

  engine::ParticleSystem* vfxPrefab = nullptr;    // the merge sparkle
  engine::ParticleSystem* confettiFx = nullptr;   // over the board

  void Initialize();
  void OnStateChanged(GameState state);
  void PlayMergeEffect(const glm::vec3& position);
  void PlayConfetti();
  void ResetEffects();

 private:
  engine::Subscription stateSubscription_;
};

}  // namespace Brenvo::Managers
