#include "Gameplay/FailTrigger.h"

#include "Data/Object/OPrefabInfo.h"
#include "Gameplay/Backstop.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/IGameSession.h"
#include "Interfaces/ILevelPieces.h"
#include "Interfaces/IObjectPool.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Brenvo::Gameplay {

void FailTrigger::OnTriggerEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.other.Get();
  if (!other || !other->CompareTag("Cube")) return;
  auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr;
  if (pyramid) pyramid->UpdateComboText(0);
  const double now = runtime().time().time;
  Interfaces::IGameSession* session = links_.session;
  // Only the fall that ends a run is told: cubes left lying when it ended
  // may follow it in, and must not stand in for its cause.
  if (!session || session->CurrentState() == Managers::GameState::InGame) {
    ++falls;
    // The wall behind the shooter is down only because the hands pushed.
    const auto* wall = runtime().FindObjectOfType<Backstop>();
    lastFall = {other->transform().position(), now,
                (pyramid && (pyramid->handsPushing || now - pyramid->lastPushTime < kPushAftermath)) ||
                    (wall && !wall->raised())};
  }
  Data::Object::OPrefabInfo* info = nullptr;
  for (engine::Transform* t = &other->transform(); t && !info; t = t->parent())
    info = t->gameObject().GetComponent<Data::Object::OPrefabInfo>();
  if (!session) return;
  // Every board cube stops being tracked; their objects stay where they are.
  if (links_.board) links_.board->ClearBoard();
  if (!info) return;
  auto* cube = info->gameObject().GetComponent<Cube::CubeController>();
  const glm::vec3 at = info->transform().position();
  if (links_.pool) links_.pool->RePoolObject(info);
  if (cube) cube->OnPooledEvent.Raise();
  if (links_.pool) {
    if (auto* effect = links_.pool->GetFromPool(kFallEffectId)) effect->transform().SetPosition(at);
  }
  if (session->CurrentState() == Managers::GameState::InGame) session->RaiseState(Managers::GameState::Fail);
}

}  // namespace Brenvo::Gameplay
