#include "Managers/VfxManager.h"

#include "Managers/CameraShake.h"
#include "Managers/EventManager.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace Brenvo::Managers {

void VfxManager::Initialize() {
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
}

void VfxManager::OnStateChanged(GameState state) {
  if (state == GameState::Menu || state == GameState::InGame) ResetEffects();
  if (state == GameState::Win) PlayConfetti();
}

void VfxManager::PlayMergeEffect(const glm::vec3& position) {
  // One sparkle system, moved to each merge: bursts already flying keep
  // their world positions, so quick merges never cut each other short.
  if (!vfxPrefab) return;
  vfxPrefab->transform().SetPosition(position);
  vfxPrefab->Emit(vfxPrefab->settings().burstCount > 0 ? vfxPrefab->settings().burstCount : 16);
}

void VfxManager::PlayConfetti() {
  if (confettiFx) confettiFx->Play();
}

void VfxManager::ShakeCamera() {
  if (cameraShake) cameraShake->Shake(shakeDuration, shakeAmount);
}

void VfxManager::ResetEffects() {
  if (confettiFx) confettiFx->Stop(true, true);
}

}  // namespace Brenvo::Managers
