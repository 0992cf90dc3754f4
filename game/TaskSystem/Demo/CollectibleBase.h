#pragma once
// Something the character works with a tool: a tree, an ore, a chest, a
// pumpkin. While the collector is inside it, every landed swing takes one
// life, pops it, shows a hit effect and throws `dropAmount` resources that
// hop out onto a ring around it. At no life left it breaks (children hidden,
// collider off, broken shape) and, `growthTimer` seconds later, grows back
// from scale 0 over `duration`. The kinds set their numbers and their tool.
//
// Cycle: whole -> worked (hit loop while the collector is inside) -> broken
// -> regrowing -> whole. The collider comes back 0.1 s into the regrowth; a
// collector standing inside then meets it anew and starts the next cycle.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class BoxCollider;
class GameObject;
class Mesh;
class MeshRenderer;
class Runtime;
}  // namespace engine

namespace TaskSystem::Demo {

class Collector;

// Makes one copy of a template object (a resource, an effect) as a new root
// object of the runtime; the caller places it.
using ObjectTemplate = std::function<engine::GameObject*(engine::Runtime&)>;

class CollectibleBase : public engine::Component {
 public:
  CollectibleBase();
  ~CollectibleBase() override;

  float dropRadius = 3;                 // outer radius of the ring where resources land
  ObjectTemplate resourcesPrefab;       // thrown out on each hit; needed when dropAmount > 0
  ObjectTemplate onHitParticle;         // where a swing lands; may be empty
  ObjectTemplate destructParticle;      // on breaking; may be empty
  std::shared_ptr<engine::Mesh> brokenView, originalView;  // may be null

  glm::vec3 initScale{1.0f};     // world scale at creation
  glm::vec3 initRotation{0.0f};  // local Euler degrees at creation
  engine::MeshRenderer* meshFilter = nullptr;
  engine::BoxCollider* myCollider = nullptr;

  int maxLife = 1, life = 1;
  int dropAmount = 1;
  float growthTimer = 25;  // seconds; read once, at creation

  engine::Handle<Demo::Collector> Collector;  // the collector that last entered or left
  glm::vec3 closestPoint{0.0f};               // last hit position announced
  float dropHeight = 2.5f;                    // world height where a thrown resource ends its hop
  bool bounce = false;                        // regrowth animation running
  float elapsedTime = 0;
  float duration = 1;  // seconds of the regrowth animation

  // Extension points, in this order.
  virtual void OverrideShakeStatus() {}
  virtual void OverrideHeight() {}
  virtual void InheritStats() {}
  virtual void SetStats(int newMaxLife, int newDropAmount, float newGrowthTimer);
  virtual void TriggerTool();
  virtual void HideTool();
  virtual void OnGetHit(glm::vec3 hitPos);
  virtual void OnReGrow() {}
  virtual void OnNormalHit();
  virtual void SpawnResource();
  virtual void OnFinalHit();

  void GetHit();
  void SpawnParticle();
  void Bounce();
  // A point inside the ball of dropRadius; beyond 1 from the centre when
  // dropRadius > 1 (drawn again until it is).
  glm::vec3 GetRandomPoint();

  // The kind's name ("CoconutTree"...), for dumps and logs.
  virtual const char* Kind() const = 0;
  // Where it is in its cycle: "whole", "worked", "broken", "regrowing", or
  // "gone" once its object is inactive (an opened chest).
  const char* StateName() const;

  // The enabled collectibles of `runtime`, in the order they were enabled.
  static const std::vector<CollectibleBase*>& Enabled(engine::Runtime& runtime);

  // The hit loop is waiting for swings (between TriggerTool and HideTool).
  bool IsWorked() const { return static_cast<bool>(hitLoop_); }
  // Broken and waiting, or regrowing.
  bool IsGrowing() const { return static_cast<bool>(growLoop_); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // The hit loop and, once life runs out, the breaking and growing back, in
  // one routine: starting the grow sequence from inside the loop as a routine
  // of its own would stop the loop while it runs.
  engine::Routine GetHitAsync();
  void GrowAsync();  // the synchronous first steps of breaking
  float growthWait_ = 25;  // growthTimer as it was at creation

 private:
  // Shows an effect copy at `at`: made on first use, replayed after (a hit
  // comes every swing; a copy per hit would be made and destroyed each time).
  void PlayEffect(const ObjectTemplate& effect, engine::Handle<engine::GameObject>& copy, const glm::vec3& at);

  engine::RoutineId hitLoop_, growLoop_;
  engine::Handle<engine::GameObject> hitEffect_, breakEffect_;
  engine::Subscription onHit_;
};

}  // namespace TaskSystem::Demo
