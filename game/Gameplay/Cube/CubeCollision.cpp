#include "Gameplay/Cube/CubeCollision.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "Data/Object/OPrefabInfo.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Tutorial/TutorialOverlay.h"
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

using Managers::GameManager;
using Managers::GameState;

namespace {

bool PlayState() {
  auto* gm = GameManager::Instance;
  return gm && (gm->CurrentState() == GameState::Menu || gm->CurrentState() == GameState::InGame);
}

bool IsShooterCube(const CubeController& cube) {
  auto* gm = GameManager::Instance;
  auto* player = gm && gm->LevelManager ? gm->LevelManager->currentPlayer : nullptr;
  return player && player->currentCube == &cube;
}

// Recolours every particle effect of a pooled burst and places it.
void PlaceBurst(const glm::vec3& position, const glm::vec4& cubeColor) {
  auto* gm = GameManager::Instance;
  if (!gm || !gm->PoolManager) return;
  auto* burst = gm->PoolManager->GetFromPool(Managers::CubeManager::kMergeBurstId);
  if (!burst) return;
  std::vector<engine::ParticleSystem*> systems;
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

void Retire(CubeController& cube) {
  if (auto* gm = GameManager::Instance; gm && gm->CubeManager) gm->CubeManager->ReturnCube(cube);
}

}  // namespace

CubeCollision::CubeCollision() { WantsUpdates(engine::kFixedUpdate); }

void CubeCollision::Awake() { _cubeController = gameObject().GetComponent<CubeController>(); }

void CubeCollision::FixedUpdate() {
  speedBeforeStep_ = _cubeController && _cubeController->body ? glm::length(_cubeController->body->velocity()) : 0.0f;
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
  if (!GameManager::MainTutorialPlayed() && other->name() == "Pyramid_Hands") {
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
  auto* gm = GameManager::Instance;
  if (!gm || !gm->CubeManager) return nullptr;
  Managers::CubeManager& cubes = *gm->CubeManager;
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
  auto* gm = GameManager::Instance;
  if (!gm || !gm->CubeManager) return;
  Managers::CubeManager& cubes = *gm->CubeManager;
  CubeController* made = BuildMergedCube(numberAfterMerge, other);
  if (!made) return;
  CubeController* next = Util::TransformUtility::FindNearest(cubes.cubesInScene(), *made);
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
  cubes.OnMergeAction.Raise(made);

  if (!GameManager::MainTutorialPlayed()) {
    if (auto* player = gm->LevelManager ? gm->LevelManager->currentPlayer : nullptr) {
      player->PlayerMovement()->canMove = false;
      player->PlayerMovement()->canShoot = false;
    }
    auto* overlay = Tutorial::TutorialOverlay::Instance();
    auto* pyramid = Pyramid::PyramidManager::Instance;
    // A second merge before the step closes must not queue a second
    // definition: it would deliver and end the tutorial twice.
    if (overlay && pyramid && !pyramid->definitionQueued) {
      pyramid->definitionQueued = true;
      overlay->LoadTutorial("1.3", true);
      overlay->AddCompletionHandlerOnce([] {
        if (auto* p = Pyramid::PyramidManager::Instance) {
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
  if (IsShooterCube(*other)) return;
  engine::Log::Debug("ghost merge {} {}", static_cast<int>(self.fruitType), static_cast<int>(other->fruitType));
  auto* gm = GameManager::Instance;
  Managers::CubeManager& cubes = *gm->CubeManager;
  if (other->number < cubes.maxCubeNumber) {
    if (CubeController* made = BuildMergedCube(other->number * 2, *other)) {
      CubeController* next = Util::TransformUtility::FindNearest(cubes.cubesInScene(), *made);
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
  cubes.OnMergeAction.Raise(&self);
}

}  // namespace Brenvo::Gameplay::Cube
