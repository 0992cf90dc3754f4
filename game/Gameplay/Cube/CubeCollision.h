#pragma once
// Merging: two cubes of the same fruit and number that touch become one cube
// of twice the number, thrown towards the nearest cube it could merge with
// next. Rainbow cubes take the other cube's number; ghost cubes pass through
// cubes (their collider is a trigger) and merge with matches on the way.
#include <vector>

#include <glm/glm.hpp>

#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace engine {
class ParticleSystem;
}

namespace Brenvo::Gameplay::Cube {

class CubeController;

class CubeCollision : public engine::Component, public Interfaces::ILinked {
 public:
  CubeCollision();
  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  // Remembers the speed before each physics step: a contact is judged by the
  // speeds the cubes met with, not by what the solver left them.
  void FixedUpdate() override;
  float SpeedBeforeContact() const { return speedBeforeStep_; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(const engine::Collision& collision) override;
  // A sleeping body has no speed to remember: the step is not watched until
  // the body wakes (a pooled cube starts watching again when enabled).
  void OnEnable() override;
  void OnBodyWake() override;
  void OnBodySleep() override;

  void OnCollisionAnotherCube(CubeController& otherCubeController);
  void Merge(int numberAfterMerge, CubeController& otherCubeController);

 private:
  // Steps shared by contact and ghost merges: the new cube, placed where the
  // other one was, punched, with its burst. Returns the new cube.
  CubeController* BuildMergedCube(int numberAfterMerge, CubeController& other);
  static void ApplyRandomTorque(CubeController& cube);
  static std::vector<engine::ParticleSystem*>& BurstSystems();
  // Play goes on (menu or in game): cubes merge only then.
  bool PlayState() const;
  bool IsShooterCube(const CubeController& cube) const;
  const CubeController* ShooterCube() const;
  // Recolours every particle effect of a pooled burst and places it.
  void PlaceBurst(const glm::vec3& position, const glm::vec4& cubeColor);
  void Retire(CubeController& cube);
  void Watch(bool watch);
  Interfaces::GameplayLinks links_;
  bool watching_ = true;  // asks for FixedUpdate

  CubeController* _cubeController = nullptr;
  float speedBeforeStep_ = 0;
};

}  // namespace Brenvo::Gameplay::Cube
