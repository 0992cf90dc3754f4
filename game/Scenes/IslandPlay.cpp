/*
 * Puts the playable part of the island under a given root: the character with its body, control
 * and collector, the following camera, the joystick and the props from the definition. The pieces
 * are wired by plain pointers and small factory functions, so a prop can ask for drops and effects
 * without knowing the pool or the model builders. A swing runs from the animator's clip event to
 * the tool hit component at the hand. Drops come out of the pool, while chips and puffs are built
 * on demand.
 */
#include "Scenes/IslandPlay.h"

#include <memory>

#include "Data/Object/OPrefabInfo.h"
#include "Managers/PoolManager.h"
#include "Scenes/IslandCharacter.h"
#include "Scenes/IslandProps.h"
#include "Scenes/IslandTemplates.h"
#include "TaskSystem/Demo/CoconutTree.h"
#include "TaskSystem/Demo/Collector.h"
#include "TaskSystem/Demo/GoldenChest.h"
#include "TaskSystem/Demo/GrowablePlant.h"
#include "TaskSystem/Demo/JoystickView.h"
#include "TaskSystem/Demo/OnToolHit.h"
#include "TaskSystem/Demo/SoloPumpkin.h"
#include "TaskSystem/Demo/StoneOre.h"
#include "TaskSystem/Demo/TopDownControl.h"
#include "TaskSystem/IdleGameManager.h"
#include "TaskSystem/PlayerFollower.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace Brenvo::Scenes {
namespace {

using engine::GameObject;
using TaskSystem::Demo::CollectibleBase;
using TaskSystem::Demo::ObjectTemplate;

// The returned function may be called long after placement, so it keeps a handle instead of a
// reference and gives null when the pool is gone or hands out no copy. Callers have to accept
// null.
ObjectTemplate FromPool(Managers::PoolManager& pool, int templateId) {
  engine::Handle<Managers::PoolManager> home(&pool);
  return [home, templateId](engine::Runtime&) -> GameObject* {
    Managers::PoolManager* p = home.Get();
    Data::Object::OPrefabInfo* copy = p ? p->GetFromPool(templateId) : nullptr;
    return copy ? &copy->gameObject() : nullptr;
  };
}

// The colour is captured by value, and each call builds a new effect object.
ObjectTemplate Chips(glm::vec4 color) {
  return [color](engine::Runtime& rt) { return IslandProps::HitChips(rt, color); };
}

// Works like Chips, but for the moment the prop breaks.
ObjectTemplate Puff(glm::vec4 color) {
  return [color](engine::Runtime& rt) { return IslandProps::BreakPuff(rt, color); };
}

// The collectible goes on the prop's root while it is inactive, so its
// numbers and templates are in place when it wakes.
template <class T>
T* Collectible(const IslandProps::Prop& prop, ObjectTemplate resource, glm::vec4 chips, glm::vec4 puff,
               float dropRadius, float dropHeight) {
  // T has to offer the fields set below, and the prop needs a root. The earlier active state is
  // put back at the end, so a prop that arrives inactive stays so.
  GameObject& go = *prop.root;
  const bool wasActive = go.activeSelf();
  go.SetActive(false);
  T* c = go.AddComponent<T>();
  c->resourcesPrefab = std::move(resource);
  c->onHitParticle = Chips(chips);
  c->destructParticle = Puff(puff);
  c->originalView = prop.originalView;
  c->brokenView = prop.brokenView;
  c->dropRadius = dropRadius;
  c->dropHeight = dropHeight;
  go.SetActive(wasActive);
  return c;
}

TaskSystem::Demo::SoloPumpkin* PlacePumpkin(engine::Runtime& rt, GameObject* parent, glm::vec3 at, float yaw,
                                            float size, Managers::PoolManager& pool, float dropHeight) {
  const IslandProps::Prop prop = IslandProps::Pumpkin(rt, parent, at, yaw, size);
  return Collectible<TaskSystem::Demo::SoloPumpkin>(prop, FromPool(pool, IslandTemplates::kPumpkin),
                                                     IslandProps::kPumpkinChips, IslandProps::kPumpkinChips, 2.0f,
                                                     dropHeight);
}

}  // namespace

// The camera is stored by address in several components, so it must outlive them. The pool is
// reached through handles and may go earlier; drops then simply stop.
IslandPlay::Placed IslandPlay::Place(engine::Runtime& runtime, GameObject& root, engine::Camera& camera,
                                     Managers::PoolManager& pool, glm::vec3 characterStart,
                                     const IslandPlayDef& def) {
  Placed placed;
  // Before anything that asks it for the camera.
  root.AddComponent<IdleGameManager>()->cam = &camera;

  // The character: model and animator, then the body the control pushes.
  const IslandCharacter model = BuildIslandCharacter(runtime, &root);
  GameObject* character = model.root;
  character->SetName("Character");
  character->transform().SetPosition(characterStart);
  auto* body = character->AddComponent<engine::Rigidbody>();
  body->SetMass(def.mass);
  body->SetDrag(def.drag);
  // Collisions can push the body but not tip it over.
  body->SetConstraints(engine::kFreezeRotation);
  // The character's origin is at its feet, so the box is raised by half its height: a body 2 high
  // gets its centre at 1 and spans 0 to 2.
  auto* shape = character->AddComponent<engine::BoxCollider>(def.bodySize, glm::vec3(0, def.bodySize.y / 2, 0));
  shape->SetFriction(0.0f);  // the drag alone sets the run; no stick to walls it slides along
  auto* control = character->AddComponent<TaskSystem::Demo::TopDownControl>();
  control->rb = body;
  control->animator = model.animator;
  control->mainCam = &camera;

  // The reach rides along on a child; it finds the props itself.
  GameObject* reach = runtime.CreateObject("Collector", character);
  auto* collector = reach->AddComponent<TaskSystem::Demo::Collector>();
  collector->animator = model.animator;
  collector->axe = model.axe;
  collector->pickaxe = model.pickaxe;
  // The tool models are built at the inverse of this scale, so the product is 1 and they show at
  // modelled size. Any other value would resize them.
  collector->toolScale = IslandCharacter::kToolShownScale;
  collector->reachSize = def.reachSize;
  // Raised by half its height like the body, so the reach starts at the feet and not below the
  // ground.
  collector->reachCenter = {0, def.reachSize.y / 2, 0};

  // The swing's moment of impact, raised by the clips, lands at the hand.
  auto* toolHit = model.hand->gameObject().AddComponent<TaskSystem::Demo::OnToolHit>();
  toolHit->handPos = model.hand;
  // Both the axe and the pickaxe clip raise this one event, so a single handler serves both tools.
  // Events with other names are ignored.
  model.animator->SetEventHandler([toolHit](const engine::AnimationEvent& e) {
    if (e.name == IslandCharacter::kToolHitEvent) toolHit->ToolHit();
  });

  auto* follower = camera.gameObject().AddComponent<PlayerFollower>();
  follower->targetTransform = character;

  TaskSystem::Demo::JoystickView::Build(runtime, &root, def.joystickSortOrder);

  // The props, each standing on the grass.
  GameObject* props = runtime.CreateObject("Props", &root);
  const float ground = def.groundHeight;
  for (const IslandPropDef& p : def.props) {
    // The definition places props on a flat map, whose y becomes the world's z: (3, -5) on ground
    // 1 stands at (3, 1, -5).
    const glm::vec3 at(p.at.x, ground, p.at.y);
    CollectibleBase* made = nullptr;
    switch (p.kind) {
      case IslandPropKind::CoconutTree:
        // The kinds differ in pooled resource, hit colour, break colour and scatter radius. All of
        // them use the ground as drop height.
        made = Collectible<TaskSystem::Demo::CoconutTree>(IslandProps::PalmTree(runtime, props, at, p.yaw, p.size),
                                                          FromPool(pool, IslandTemplates::kLog),
                                                          IslandProps::kWoodChips, IslandProps::kLeafPuff, 3.0f, ground);
        break;
      case IslandPropKind::StoneOre:
        made = Collectible<TaskSystem::Demo::StoneOre>(IslandProps::StoneOre(runtime, props, at, p.yaw, p.size),
                                                       FromPool(pool, IslandTemplates::kStone),
                                                       IslandProps::kStoneChips, IslandProps::kDustPuff, 2.5f, ground);
        break;
      case IslandPropKind::GoldenChest:
        made = Collectible<TaskSystem::Demo::GoldenChest>(IslandProps::GoldenChest(runtime, props, at, p.yaw, p.size),
                                                          FromPool(pool, IslandTemplates::kGold),
                                                          IslandProps::kGoldChips, IslandProps::kGoldChips, 2.5f, ground);
        break;
      case IslandPropKind::SoloPumpkin:
        made = PlacePumpkin(runtime, props, at, p.yaw, p.size, pool, ground);
        break;
      // `made` stays null here, because a sprout is no collectible itself. The definition's yaw
      // and size are not used for it.
      case IslandPropKind::Sprout: {
        GameObject* sprout = IslandProps::Sprout(runtime, props, at);
        // Kept inactive until its callbacks are set, so the plant does not wake without them.
        sprout->SetActive(false);
        auto* plant = sprout->AddComponent<TaskSystem::Demo::GrowablePlant>();
        // The factory below copies this handle and the plant's initial scale. Changing that scale
        // later does not alter the size of the pumpkins it builds.
        engine::Handle<Managers::PoolManager> home(&pool);
        // Built at its grown size, so the pumpkin's own scale (its pops and
        // regrowth return to it) is the one the plant grows it to.
        plant->pumpkingPrefab = [home, ground, size = plant->initialScale](engine::Runtime& rt, GameObject* parent) {
          Managers::PoolManager* pm = home.Get();
          if (!pm) return static_cast<GameObject*>(nullptr);
          return &PlacePumpkin(rt, parent, {0, ground, 0}, 0, size, *pm, ground)->gameObject();
        };
        // Goes through the base type, so the plant needs no knowledge of pumpkins. An object
        // without a collectible is left alone.
        plant->setDropRadius = [](GameObject& pumpkin, float radius) {
          if (auto* c = pumpkin.GetComponent<CollectibleBase>()) c->dropRadius = radius;
        };
        plant->poofEffect = [](engine::Runtime& rt, GameObject*) {
          return IslandProps::BreakPuff(rt, IslandProps::kLeafPuff);
        };
        sprout->SetActive(true);
        break;
      }
    }
    // The list follows the definition's order but skips sprouts, so indices can differ: tree,
    // sprout, ore gives two entries, with the ore at index 1. Pumpkins grown later are not added.
    if (made) placed.collectibles.push_back(made);
  }

  placed.character = character;
  placed.control = control;
  placed.collector = collector;
  return placed;
}

}  // namespace Brenvo::Scenes
