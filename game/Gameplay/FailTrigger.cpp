#include "Gameplay/FailTrigger.h"

#include "Data/Object/OPrefabInfo.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/PoolManager.h"
#include "engine/core/game_object.h"

namespace Brenvo::Gameplay {

using Managers::GameManager;

void FailTrigger::OnTriggerEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.other.Get();
  if (!other || !other->CompareTag("Cube")) return;
  if (auto* pyramid = Pyramid::PyramidManager::Instance) pyramid->UpdateComboText(0);
  Data::Object::OPrefabInfo* info = nullptr;
  for (engine::Transform* t = &other->transform(); t && !info; t = t->parent())
    info = t->gameObject().GetComponent<Data::Object::OPrefabInfo>();
  auto* gm = GameManager::Instance;
  if (!gm) return;
  // Every board cube stops being tracked; their objects stay where they are.
  if (gm->CubeManager) gm->CubeManager->ClearBoard();
  if (!info) return;
  auto* cube = info->gameObject().GetComponent<Cube::CubeController>();
  const glm::vec3 at = info->transform().position();
  if (gm->PoolManager) gm->PoolManager->RePoolObject(info);
  if (cube) cube->OnPooledEvent.Raise();
  if (gm->PoolManager) {
    if (auto* effect = gm->PoolManager->GetFromPool(kFallEffectId)) effect->transform().SetPosition(at);
  }
  if (gm->CurrentState() == Managers::GameState::InGame) Managers::EventManager::Raise(Managers::GameState::Fail);
}

}  // namespace Brenvo::Gameplay
