#include "Gameplay/Cube/CubeCollision.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "Data/Object/OPrefabInfo.h"
#include "Data/Structures.h"
#include "Data/TemplateId.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Interfaces/IBoard.h"
#include "Interfaces/IGameSession.h"
#include "Interfaces/ILevelPieces.h"
#include "Interfaces/IObjectPool.h"
#include "Interfaces/ITutorialGate.h"
#include "Util/TransformUtility.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

namespace Brenvo::Gameplay::Cube {

using Managers::GameState;

bool CubeCollision::PlayState() const {
  const Interfaces::IGameSession* session = links_.session;
  return session && (session->CurrentState() == GameState::Menu || session->CurrentState() == GameState::InGame);
}

const CubeController* CubeCollision::ShooterCube() const {
  auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr;
  return player ? player->currentCube : nullptr;
}

bool CubeCollision::IsShooterCube(const CubeController& cube) const {
  auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr;
  return player && player->currentCube == &cube;
}

void CubeCollision::PlaceBurst(const glm::vec3& position, const glm::vec4& cubeColor) {
  if (!links_.pool) return;
  auto* burst = links_.pool->GetFromPool(Data::TemplateId::MergeBurst);
  if (!burst) return;
  std::vector<engine::ParticleSystem*>& systems = BurstSystems();
  systems.clear();
  burst->gameObject().GetComponentsInChildren(systems);
  const glm::vec4 c(cubeColor.r, cubeColor.g, cubeColor.b, 0.6f);
  for (engine::ParticleSystem* ps : systems) {
    engine::ParticleSettings s = ps->settings();
    s.startColorA = c;
    s.startColorB = glm::mix(c, glm::vec4(1, 1, 1, 0.6f), 0.35f);
    ps->SetSettings(s);
  }
  burst->transform().SetPosition(position);
  for (engine::ParticleSystem* ps : systems) ps->Play(false);
}

void CubeCollision::Retire(CubeController& cube) {
  if (links_.board) links_.board->ReturnCube(cube);
}

CubeCollision::CubeCollision() { WantsUpdates(engine::kFixedUpdate); }

void CubeCollision::Awake() {
  _cubeController = gameObject().GetComponent<CubeController>();
  (void)BurstSystems();  // made with the pool, not at the first merge
}

std::vector<engine::ParticleSystem*>& CubeCollision::BurstSystems() {
  // The list's room is kept from merge to merge (per thread: games side by
  // side on threads each have their own).
  thread_local std::vector<engine::ParticleSystem*> systems = [] {
    std::vector<engine::ParticleSystem*> room;
    room.reserve(8);
    return room;
  }();
  return systems;
}

void CubeCollision::FixedUpdate() {
  speedBeforeStep_ = _cubeController && _cubeController->body ? glm::length(_cubeController->body->velocity()) : 0.0f;
}

void CubeCollision::Watch(bool watch) {
  if (watch == watching_) return;
  watching_ = watch;
  WantsUpdates(watch ? engine::kFixedUpdate : engine::kNoUpdates);
}

void CubeCollision::OnEnable() { Watch(true); }

void CubeCollision::OnBodyWake() { Watch(true); }

void CubeCollision::OnBodySleep() {
  // Asleep means still: its velocity was zeroed as it fell asleep.
  FixedUpdate();
  Watch(false);
}

void CubeCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (!PlayState() || !_cubeController) return;
  engine::GameObject* other = collision.other.Get();
  if (!other) return;
  if (auto* otherCube = other->GetComponent<CubeController>()) {
    OnCollisionAnotherCube(*otherCube);
    return;
  }
  // The hands of the pyramid swallow stray cubes while the tutorial runs.
  if (links_.tutorial && links_.tutorial->HandsSwallowStrayCubes() && other->name() == "Pyramid_Hands") {
    PlaceBurst(transform().position(), _cubeController->color);
    Retire(*_cubeController);
  }
}

void CubeCollision::OnCollisionAnotherCube(CubeController& other) {
  CubeController& self = *_cubeController;
  if (&other == &self || !other.gameObject().activeInHierarchy()) return;
  // The cube waiting in the shooter is not on the board: a cube pushed back
  // onto it must not merge it away from under the shooter.
  if (IsShooterCube(self) || IsShooterCube(other)) return;
  if (self.fruitType != other.fruitType) return;
  if (self.isRainbow) {
    if (other.isRainbow) return;
    Merge(other.number * 2, other);
    return;
  }
  // Both cubes of a pair are told; only the faster one acts, and equal speeds
  // merge neither.
  const auto* otherCollision = other.gameObject().GetComponent<CubeCollision>();
  const float mySpeed = speedBeforeStep_;
  const float otherSpeed = otherCollision ? otherCollision->SpeedBeforeContact() : 0.0f;
  if (mySpeed > otherSpeed && self.number == other.number) Merge(self.number * 2, other);
}

CubeController* CubeCollision::BuildMergedCube(int numberAfterMerge, CubeController& other) {
  if (!links_.board) return nullptr;
  Interfaces::IBoard& cubes = *links_.board;
  CubeController* made = cubes.GetCube();
  if (!made) return nullptr;
  made->fruitType = other.fruitType;
  made->SetNumber(numberAfterMerge);
  made->SetColor(cubes.GetColorByNumber(numberAfterMerge));
  made->transform().SetRotation(other.transform().rotation());
  made->transform().SetPosition(other.transform().position());
  made->Unparent();
  // A pooled cube may have been a shooter cube (rotation frozen): a merged
  // cube tumbles freely, or the merge torque would do nothing.
  if (made->body) made->body->SetConstraints(engine::kFreezeNone);
  if (made->rend) {
    engine::Tween::PunchScale(made->rend->transform(), glm::vec3(1.2f), 0.4f, 7, 1.0f).SetEase(engine::Ease::InOutElastic);
  }
  PlaceBurst(made->transform().position(), made->color);
  return made;
}

void CubeCollision::ApplyRandomTorque(CubeController& cube) {
  if (!cube.body) return;
  const float r = cube.runtime().random().Range(-20.0f, 20.0f);
  cube.body->AddTorque(r * glm::vec3(10000.0f));
}

void CubeCollision::Merge(int numberAfterMerge, CubeController& other) {
  if (!links_.board) return;
  // Numbers stop at the largest board number, so doubling never overflows.
  if (numberAfterMerge > Data::Structures::kLargestBoardNumber) return;
  Interfaces::IBoard& cubes = *links_.board;
  CubeController* made = BuildMergedCube(numberAfterMerge, other);
  if (!made) return;
  CubeController* next = Util::TransformUtility::FindNearest(cubes.cubesInScene(), *made, ShooterCube());
  if (next) {
    if (made->collision) made->collision->SetIsTrigger(true);
    engine::Tween::Jump(made->transform(), next->transform().position(), 2.0f, 1, 1.0f).OnComplete([h = engine::Handle<CubeController>(made)] {
      auto* c = h.Get();
      if (!c) return;
      c->ActivateCollider();
      // Land moving: a cube set down at rest on its match would tie on speed
      // and never merge with it.
      if (c->body) c->body->SetVelocity({0, -3.0f, 0});
    });
    if (made->rend) engine::Tween::PunchScale(made->rend->transform(), glm::vec3(0.25f), 0.6f, 9, 1.0f);
  }
  ApplyRandomTorque(*made);
  cubes.AddToBoard(made);
  cubes.RemoveFromBoard(_cubeController);
  cubes.RemoveFromBoard(&other);
  Retire(*_cubeController);
  Retire(other);
  cubes.Merged(made);

  if (links_.tutorial && links_.tutorial->MergePausesShooter()) {
    if (auto* player = links_.pieces ? links_.pieces->CurrentPlayer() : nullptr) {
      player->PlayerMovement()->canMove = false;
      player->PlayerMovement()->canShoot = false;
    }
    auto* pyramid = links_.pieces ? links_.pieces->CurrentPyramid() : nullptr;
    // A second merge before the step closes must not queue a second
    // definition: it would deliver and end the tutorial twice.
    if (pyramid && !pyramid->definitionQueued && links_.tutorial->CanShowTutorials()) {
      pyramid->definitionQueued = true;
      // The tutorial's last step points at the task: it must be there to see.
      pyramid->PreviewTutorialTask();
      Interfaces::ILevelPieces* pieces = links_.pieces;
      links_.tutorial->ShowTutorial("1.3", [pieces] {
        if (auto* p = pieces->CurrentPyramid()) {
          p->definitionQueued = false;
          p->DefineAndCheckCompleted();
        }
      });
    }
  }
}

void CubeCollision::OnTriggerEnter(const engine::Collision& collision) {
  if (!PlayState() || !_cubeController) return;
  engine::GameObject* touched = collision.other.Get();
  CubeController* other = nullptr;
  for (engine::Transform* t = touched ? &touched->transform() : nullptr; t && !other; t = t->parent())
    other = t->gameObject().GetComponent<CubeController>();
  CubeController& self = *_cubeController;
  if (!other || other == &self || !self.isGhost || other->number != self.number || other->fruitType != self.fruitType) return;
  // Neither side may be the cube waiting in the shooter: a ghost waiting
  // there that a board cube rolls into would merge away from under it.
  if (IsShooterCube(*other) || IsShooterCube(self)) return;
  engine::Log::Debug("ghost merge {} {}", static_cast<int>(self.fruitType), static_cast<int>(other->fruitType));
  if (!links_.board) return;
  Interfaces::IBoard& cubes = *links_.board;
  if (other->number < cubes.MaxCubeNumber()) {
    if (CubeController* made = BuildMergedCube(other->number * 2, *other)) {
      CubeController* next = Util::TransformUtility::FindNearest(cubes.cubesInScene(), *made, ShooterCube());
      if (made->body) {
        if (next) {
          const glm::vec3 a = made->transform().position(), b = next->transform().position();
          made->body->AddForce({(b.x - a.x) * 200.0f, 1600.0f, (b.z - a.z) * 200.0f});
        } else {
          made->body->AddForce({0, 200.0f, 0});
        }
      }
      if (next) {
        if (made->collision) made->collision->SetIsTrigger(true);
        made->ActivateColliderAfterDelay(1.0f);
        if (made->rend) engine::Tween::PunchScale(made->rend->transform(), glm::vec3(0.25f), 0.6f, 9, 1.0f);
      }
      ApplyRandomTorque(*made);
      cubes.AddToBoard(made);
    }
  }
  cubes.RemoveFromBoard(&self);
  cubes.RemoveFromBoard(other);
  Retire(self);
  Retire(*other);
  cubes.Merged(&self);
}

}  // namespace Brenvo::Gameplay::Cube
