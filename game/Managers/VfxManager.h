#pragma once
// Effects the game plays by name: the merge sparkle, confetti on a win, and
// pooled explosions.
#include <glm/glm.hpp>

#include "Data/GameState.h"
#include "Data/TemplateId.h"
#include "Interfaces/IEffects.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class ParticleSystem;
}
class CameraShake;

namespace Brenvo::Managers {

class VfxManager : public engine::Component, public Interfaces::IEffects {
 public:
  static constexpr int kLaserBeamId = Data::TemplateId::LaserBeam;
  static constexpr int kLaserParticleId = Data::TemplateId::LaserParticle;
  static constexpr int kExplosionId = Data::TemplateId::Explosion;

  engine::ParticleSystem* vfxPrefab = nullptr;    // the merge sparkle
  engine::ParticleSystem* confettiFx = nullptr;   // over the board
  CameraShake* cameraShake = nullptr;             // on the game camera
  float shakeDuration = 0.25f;                    // real seconds
  float shakeAmount = 0.18f;                      // world units

  void Initialize();
  void OnStateChanged(GameState state);
  void PlayMergeEffect(const glm::vec3& position);
  void PlayConfetti() override;
  void ShakeCamera() override;
  void ResetEffects();

 private:
  engine::Subscription stateSubscription_;
};

}  // namespace Brenvo::Managers
