/*
 * Runs a collectible's cycle of being worked, breaking and growing back. TriggerTool starts a
 * routine that waits on the shared OnToolHit::hit flag and turns each swing into one GetHit, which
 * plays the effect, throws resources and bounces. At zero life the same routine goes on as the
 * grow sequence, and Update scales the object up again. hitLoop_ and growLoop_ tell which half is
 * running; HideTool stops only the first.
 */
#include "TaskSystem/Demo/CollectibleBase.h"

#include <cmath>

#include "TaskSystem/Demo/Collector.h"
#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/JumpTweener.h"
#include "TaskSystem/Demo/OnToolHit.h"
#include "TaskSystem/Demo/ResourceBase.h"
#include "TaskSystem/Demo/ScaleTweener.h"
#include "TaskSystem/Demo/TransformChildExtensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace TaskSystem::Demo {

namespace {

struct EnabledCollectibles {
  std::vector<CollectibleBase*> list;
};

}  // namespace

// Kept per runtime, in the order of enabling. The list itself is returned, so enabling or
// disabling a collectible while walking it changes it underfoot.
const std::vector<CollectibleBase*>& CollectibleBase::Enabled(engine::Runtime& runtime) {
  return runtime.State<EnabledCollectibles>().list;
}

CollectibleBase::CollectibleBase() {
  WantsUpdates(engine::kUpdate);
  RegisterMethod("BounceBack", [this] {
    if (auto* tweener = gameObject().GetComponent<ScaleTweener>()) tweener->Init(initScale, 0.05f, false);
  });
}

CollectibleBase::~CollectibleBase() = default;

void CollectibleBase::Awake() {
  initScale = transform().lossyScale();
  initRotation = transform().localEulerAngles();
  if (!meshFilter) meshFilter = gameObject().GetComponent<engine::MeshRenderer>();
  if (!myCollider) myCollider = gameObject().GetComponent<engine::BoxCollider>();
  InheritStats();
  // Taken after InheritStats, since that is where a subclass sets its time, such as the coconut
  // tree's 25 s.
  growthWait_ = growthTimer;
}

void CollectibleBase::OnEnable() {
  runtime().State<EnabledCollectibles>().list.push_back(this);
  onHit_ = DemoEvents::OnHit.Subscribe([this](glm::vec3 at) { OnGetHit(at); });
}

void CollectibleBase::OnDisable() {
  std::erase(runtime().State<EnabledCollectibles>().list, this);
  onHit_.Release();
  // Deactivation ends this object's routines; a worked one lets its tool go.
  if (hitLoop_) {
    hitLoop_ = {};
    if (Demo::Collector* collector = Collector.Get()) {
      HideTool();
      collector->Released(*this);
    }
  }
  growLoop_ = {};
}

// Also refills life to the new maximum.
void CollectibleBase::SetStats(int newMaxLife, int newDropAmount, float newGrowthTimer) {
  maxLife = life = newMaxLife;
  dropAmount = newDropAmount;
  growthTimer = newGrowthTimer;
}

void CollectibleBase::TriggerTool() {
  // Stopping the earlier loop first keeps two routines from waiting on the same flag.
  StopRoutine(hitLoop_);
  // A swing that landed while nothing was worked (after leaving mid-swing)
  // must not count on the next collectible.
  OnToolHit::hit = false;
  hitLoop_ = StartRoutine(GetHitAsync());
}

void CollectibleBase::HideTool() {
  StopRoutine(hitLoop_);
  hitLoop_ = {};
}

// The hit event reaches every enabled collectible, so each one stores the point, whether it is
// being worked or not.
void CollectibleBase::OnGetHit(glm::vec3 hitPos) { closestPoint = hitPos; }

void CollectibleBase::GetHit() {
  OnNormalHit();
  life -= 1;
  transform().SetLocalEulerAngles(initRotation);
}

void CollectibleBase::OnNormalHit() {
  SpawnParticle();
  SpawnResource();
  Bounce();
}

// Makes the effect object on first use and keeps it in `copy` for later hits. An empty template
// means no effect.
void CollectibleBase::PlayEffect(const ObjectTemplate& effect, engine::Handle<engine::GameObject>& copy,
                                 const glm::vec3& at) {
  if (!effect) return;
  engine::GameObject* go = copy.Get();
  if (!go) {
    go = effect(runtime());
    if (!go) return;
    copy = go;
  }
  go->transform().SetPosition(at);
  if (auto* particles = go->GetComponent<engine::ParticleSystem>()) {
    // Stopped first, so a burst still playing from the last hit starts over.
    particles->Stop(true, true);
    particles->Play();
  }
}

void CollectibleBase::SpawnParticle() {
  PlayEffect(onHitParticle, hitEffect_, myCollider ? engine::ClosestPoint(*myCollider, closestPoint) : closestPoint);
}

// Draws until a point fits. With a radius above 1 the inner ball of radius 1 is left out too, so
// resources don't land at the centre in all three axes; a radius of 0 or less gives the zero point
// at once.
glm::vec3 CollectibleBase::GetRandomPoint() {
  engine::Random& random = runtime().random();
  const float r = std::max(dropRadius, 0.0f);
  while (true) {
    // Uniform in the ball: a point of the cube around it, kept when inside.
    const glm::vec3 p(random.Range(-r, r), random.Range(-r, r), random.Range(-r, r));
    const float d = glm::length(p);
    if (d > r) continue;
    if (r > 1.0f && d < 1.0f) continue;
    return p;
  }
}

void CollectibleBase::SpawnResource() {
  if (dropAmount > 0 && !resourcesPrefab) {
    engine::Log::Error("{} throws resources but has no resource template", gameObject().name());
    return;
  }
  const glm::vec3 centre = transform().position();
  for (int i = 0; i < dropAmount; ++i) {
    const glm::vec3 p = GetRandomPoint();
    engine::GameObject* copy = resourcesPrefab(runtime());
    if (!copy) continue;
    // Each copy starts where the tool struck and hops to the random point around the centre; only
    // x and z of that point count, as the landing height is dropHeight.
    copy->transform().SetPosition(closestPoint);
    const float turn = runtime().random().Range(-360.0f, 360.0f);
    copy->transform().SetRotation(engine::Transform::EulerToQuat({0.0f, turn, 0.0f}) * copy->transform().rotation());
    // A pooled copy keeps the jumper of its earlier throw: it idles once the
    // hop is over, so it is reused rather than removed and added again.
    auto* jumper = copy->GetComponent<JumpTweener>();
    if (!jumper) jumper = copy->AddComponent<JumpTweener>();
    jumper->Jump({centre.x + p.x, dropHeight, centre.z + p.z}, 3.0f, 0.4f);
    if (auto* resource = copy->GetComponent<ResourceBase>()) resource->Join();
  }
}

void CollectibleBase::Bounce() {
  auto* tweener = gameObject().GetComponent<ScaleTweener>();
  if (!tweener) tweener = gameObject().AddComponent<ScaleTweener>();
  tweener->Init(initScale * 1.05f, 0.1f, false);
  // A second hit within 0.1 s would otherwise be cut short by the first one's pending shrink.
  CancelInvoke("BounceBack");
  Invoke("BounceBack", 0.1f);
}

void CollectibleBase::OnFinalHit() { PlayEffect(destructParticle, breakEffect_, transform().position() + glm::vec3(0, 3, 0)); }

// The moment of breaking, not the regrowth: it puts the tool away, frees the collector and hides
// the object's parts. GetHitAsync does the waiting and the restoring.
void CollectibleBase::GrowAsync() {
  OnFinalHit();
  HideTool();
  if (Demo::Collector* collector = Demo::Collector::Instance()) collector->Released(*this);
  TransformChildExtensions::CloseChilds(transform());
  if (myCollider) myCollider->SetEnabled(false);
  if (brokenView && meshFilter) meshFilter->SetMesh(brokenView);
}

engine::Routine CollectibleBase::GetHitAsync() {
  if (life <= 0) co_return;
  do {
    co_await engine::WaitUntil{[] { return OnToolHit::hit; }};
    GetHit();
    // Cleared after each hit, so one swing counts once: with 4 lives and 2 resources a hit, four
    // swings throw 8.
    OnToolHit::hit = false;
  } while (life > 0);

  // Broken: from here this routine is the grow sequence, which leaving the
  // collectible no longer stops. A chest deactivates itself in OnFinalHit,
  // which ends the routine at its next wait.
  growLoop_ = hitLoop_;
  // Must be emptied before GrowAsync, whose HideTool stops whatever hitLoop_ holds; that would be
  // this very routine, and the collectible would never grow back.
  hitLoop_ = {};
  GrowAsync();
  co_await engine::WaitForSeconds{growthWait_};
  life = maxLife;
  if (originalView && meshFilter) meshFilter->SetMesh(originalView);
  // From zero size, Update grows it back once bounce is set; the children and the collider return
  // 0.1 s later, when it is no longer a point.
  transform().SetLocalScale(glm::vec3(0.0f));
  elapsedTime = 0;
  bounce = true;
  co_await engine::WaitForSeconds{0.1f};
  TransformChildExtensions::OpenChilds(transform());
  if (myCollider) myCollider->SetEnabled(true);
  OnReGrow();
  growLoop_ = {};
}

// The order of the tests matters: growLoop_ is already set while life is 0, so "broken" has to
// come before "regrowing".
const char* CollectibleBase::StateName() const {
  if (!gameObject().activeInHierarchy()) return "gone";
  if (life <= 0) return "broken";
  if (bounce || growLoop_) return "regrowing";
  if (hitLoop_) return "worked";
  return "whole";
}

void CollectibleBase::Update() {
  if (!bounce) return;
  elapsedTime += runtime().time().deltaTime;
  if (elapsedTime >= duration) {
    elapsedTime = duration;
    bounce = false;
  }
  const float k = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  const glm::vec3 current = transform().localScale();
  // Moves a growing share of the remaining way each frame. With a duration of 0.4 and frames of
  // 0.1 s, k is 0.25, 0.5, 0.75, 1 and the size 0.25, 0.625, 0.91, 1 of initScale; the last step
  // lands on it exactly.
  transform().SetLocalScale(current + (initScale - current) * k);
}

}  // namespace TaskSystem::Demo
