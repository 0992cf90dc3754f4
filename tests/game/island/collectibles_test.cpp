// Collectibles and the collector: the hit loop, what a hit throws, breaking
// and growing back, and the collector's comings and goings.
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "TaskSystem/Demo/CoconutTree.h"
#include "TaskSystem/Demo/Collector.h"
#include "TaskSystem/Demo/GoldenChest.h"
#include "TaskSystem/Demo/OnToolHit.h"
#include "TaskSystem/Demo/StoneOre.h"
#include "TaskSystem/Demo/TopDownControl.h"
#include "TaskSystem/IdleGameManager.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "island_fixture.h"

using namespace TaskSystem::Demo;

namespace {

class IslandCollectibles : public test::IslandFixture {
 protected:
  IslandCollectibles() {
    character = rt.CreateObject("character");
    control = character->AddComponent<TopDownControl>();
    axe = rt.CreateObject("axe", character);
    pickaxe = rt.CreateObject("pickaxe", character);
    axe->transform().SetLocalScale(glm::vec3(0.0f));
    pickaxe->transform().SetLocalScale(glm::vec3(0.0f));
    engine::GameObject* hand = rt.CreateObject("hand", character);
    hand->transform().SetLocalPosition({0.4f, 1.0f, 0.6f});
    toolHit = hand->AddComponent<OnToolHit>();
    collector = character->AddComponent<Collector>();
    collector->axe = axe;
    collector->pickaxe = pickaxe;
    // These cases move collectibles in and out of the reach by hand; its own
    // test of where things stand is IslandReach's.
    collector->SetEnabled(false);
  }

  // A collectible of kind T at `at`, with a stump, two children and a
  // resource template that counts its copies.
  template <class T>
  T* Place(glm::vec3 at) {
    engine::GameObject* go = rt.CreateObject("collectible");
    go->SetActive(false);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(glm::vec3(2.0f));
    go->AddComponent<engine::MeshRenderer>(whole, nullptr);
    go->AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 3.0f, 1.0f));
    rt.CreateObject("crown", go);
    rt.CreateObject("fruit", go);
    T* c = go->AddComponent<T>();
    c->originalView = whole;
    c->brokenView = stump;
    c->dropRadius = 4;
    c->onHitParticle = [this](engine::Runtime& r) { return effects.emplace_back(r.CreateObject("chips")); };
    c->destructParticle = [this](engine::Runtime& r) { return effects.emplace_back(r.CreateObject("puff")); };
    c->resourcesPrefab = [this](engine::Runtime& r) {
      engine::GameObject* copy = r.CreateObject("resource");
      thrown.push_back(copy);
      return copy;
    };
    go->SetActive(true);
    return c;
  }

  void Enter(CollectibleBase* c) { collector->Entered(*c); }
  void Leave(CollectibleBase* c) { collector->Left(*c); }
  // One swing lands, and the frames until the loop takes it go by.
  void Swing() {
    toolHit->ToolHit();
    Frame();
    Frame();
  }
  bool ChildrenShown(CollectibleBase* c) {
    for (engine::Transform* child : c->transform().children())
      if (!child->gameObject().activeSelf()) return false;
    return true;
  }

  std::shared_ptr<engine::Mesh> whole = engine::CreateBoxMesh(), stump = engine::CreateSphereMesh();
  engine::GameObject* character = nullptr;
  engine::GameObject* axe = nullptr;
  engine::GameObject* pickaxe = nullptr;
  TopDownControl* control = nullptr;
  OnToolHit* toolHit = nullptr;
  Collector* collector = nullptr;
  std::vector<engine::GameObject*> thrown;
  std::vector<engine::GameObject*> effects;
};

}  // namespace

// Exactly four landed swings: two resources each, eight in all, each hopping
// onto the ring around the tree at the drop height; then the tree breaks
// (children hidden, collider off, the stump shown, the axe away, the
// collector free), and a fifth swing does nothing.
TEST_F(IslandCollectibles, CoconutTreeTakesFourSwingsThrowsEightAndBreaks) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  Enter(tree);
  EXPECT_TRUE(collector->onHitting);
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(collector->toolScale));
  EXPECT_TRUE(control->onSlow);
  for (int swing = 1; swing <= 4; ++swing) {
    SCOPED_TRACE(swing);
    EXPECT_EQ(tree->life, 5 - swing);
    Swing();
    EXPECT_EQ(thrown.size(), static_cast<std::size_t>(2 * swing));
    EXPECT_EQ(tree->closestPoint, toolHit->transform().position()) << "the hit position it heard";
  }
  EXPECT_EQ(tree->life, 0);
  EXPECT_FALSE(ChildrenShown(tree));
  EXPECT_FALSE(tree->myCollider->enabled());
  EXPECT_EQ(tree->meshFilter->mesh(), stump);
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(0.0f));
  EXPECT_FALSE(control->onSlow);
  EXPECT_FALSE(collector->onHitting);
  Swing();
  EXPECT_EQ(thrown.size(), 8u);
  // One hit effect replayed on every swing, where the swing met the
  // collider; one break effect 3 units above the tree.
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0]->name(), "chips");
  // (the tree's pop leaves its box a little larger than at the last hit)
  const glm::vec3 met = engine::ClosestPoint(*tree->myCollider, toolHit->transform().position());
  EXPECT_LT(glm::length(effects[0]->transform().position() - met), 0.1f);
  EXPECT_GT(effects[0]->transform().position().x, 8.9f) << "on the tree's side facing the hand";
  EXPECT_EQ(effects[1]->name(), "puff");
  EXPECT_EQ(effects[1]->transform().position(), glm::vec3(10, 3, 0));

  Run(0.5);  // the hops are 0.4 s
  for (engine::GameObject* r : thrown) {
    const glm::vec3 p = r->transform().position();
    const float across = glm::length(glm::vec2(p.x - 10, p.z));
    EXPECT_LE(across, 4.0f + 1e-4f);
    EXPECT_EQ(p.y, tree->dropHeight);
  }
}

// 25 s after breaking the tree comes back: scale from 0 to its own over 1 s,
// children and collider 0.1 s in. The second cycle does the same.
TEST_F(IslandCollectibles, CoconutTreeGrowsBackAfterTwentyFiveSecondsEveryCycle) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    Enter(tree);
    for (int i = 0; i < 4; ++i) Swing();
    ASSERT_EQ(tree->life, 0);
    Run(24.8);
    EXPECT_NEAR(tree->transform().localScale().x, 2.0f, 1e-5f) << "still broken";
    EXPECT_FALSE(tree->myCollider->enabled());
    Run(0.2);
    EXPECT_EQ(tree->life, 4);
    EXPECT_EQ(tree->meshFilter->mesh(), whole);
    EXPECT_LT(tree->transform().localScale().x, 0.5f) << "growing from 0";
    EXPECT_FALSE(tree->myCollider->enabled()) << "the collider comes back 0.1 s in";
    Run(0.1);
    EXPECT_TRUE(tree->myCollider->enabled());
    EXPECT_TRUE(ChildrenShown(tree));
    Run(0.3);
    const float midway = tree->transform().localScale().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 2.0f);
    Run(0.7);
    EXPECT_NEAR(tree->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_FALSE(tree->bounce);
  }
  EXPECT_EQ(thrown.size(), 16u);
}

// The chest opens after six swings and stays gone; the pickaxe goes away.
TEST_F(IslandCollectibles, GoldenChestBreaksAfterSixAndNeverReturns) {
  GoldenChest* chest = Place<GoldenChest>({0, 0, 10});
  Enter(chest);
  EXPECT_EQ(pickaxe->transform().localScale(), glm::vec3(collector->toolScale));
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(0.0f));
  for (int i = 0; i < 5; ++i) Swing();
  EXPECT_TRUE(chest->gameObject().activeSelf());
  Swing();
  EXPECT_FALSE(chest->gameObject().activeSelf());
  EXPECT_EQ(thrown.size(), 12u);
  EXPECT_EQ(pickaxe->transform().localScale(), glm::vec3(0.0f));
  EXPECT_FALSE(collector->onHitting);
  EXPECT_FALSE(control->onSlow);
  Run(110);
  EXPECT_FALSE(chest->gameObject().activeSelf());
}

// Leaving mid-swing: the axe goes away, the full speed comes back, and the
// swing that lands afterwards takes nothing, here or, later, from the next
// tree walked into.
TEST_F(IslandCollectibles, LeavingMidSwingStopsTheAxeAndALaterSwingLandsNoHit) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  const float full = control->maxSpeed;
  Enter(tree);
  Swing();
  EXPECT_EQ(tree->life, 3);
  Leave(tree);
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(control->maxSpeed, full);
  EXPECT_FALSE(collector->onHitting);
  toolHit->ToolHit();  // the swing in the air when the character left
  Run(0.5);
  EXPECT_EQ(tree->life, 3);
  EXPECT_EQ(thrown.size(), 2u);
  CoconutTree* other = Place<CoconutTree>({-10, 0, 0});
  Enter(other);
  Run(0.5);
  EXPECT_EQ(other->life, 4) << "the old swing is not counted on the next tree";
  Swing();
  EXPECT_EQ(other->life, 3);
}

// Brushing past a neighbour while working a tree does not put the axe away,
// and once the tree breaks the neighbour still inside is worked next with
// its own tool.
TEST_F(IslandCollectibles, TheWorkedOneAloneEndsTheWorkAndTheNextInsideFollows) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  StoneOre* ore = Place<StoneOre>({12, 0, 0});
  StoneOre* passing = Place<StoneOre>({8, 0, 2});
  Enter(tree);
  Enter(passing);
  Enter(ore);
  Leave(passing);
  EXPECT_TRUE(collector->onHitting);
  EXPECT_EQ(collector->working(), tree);
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(collector->toolScale));
  for (int i = 0; i < 4; ++i) Swing();
  EXPECT_EQ(tree->life, 0);
  EXPECT_EQ(collector->working(), ore);
  EXPECT_EQ(pickaxe->transform().localScale(), glm::vec3(collector->toolScale));
  EXPECT_EQ(axe->transform().localScale(), glm::vec3(0.0f));
  EXPECT_TRUE(control->onSlow);
  Swing();
  EXPECT_EQ(ore->life, 4);
  EXPECT_EQ(passing->life, 5);
}

// Games side by side on threads (the bot runs them so) each have their own
// island: another thread's character, reach and manager never stand in for
// this one's, and its swing never lands here.
TEST_F(IslandCollectibles, AnIslandOnAnotherThreadNeitherStandsInForThisOneNorSwingsHere) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  Enter(tree);
  std::latch built(1), looked(1);
  std::thread other([&] {
    engine::Runtime elsewhere;
    engine::GameObject* island = elsewhere.CreateObject("island");
    island->AddComponent<IdleGameManager>();
    island->AddComponent<TopDownControl>();
    island->AddComponent<Collector>();
    island->AddComponent<OnToolHit>()->ToolHit();
    built.count_down();
    looked.wait();
  });
  built.wait();
  EXPECT_EQ(TopDownControl::Instance(), control);
  EXPECT_EQ(Collector::Instance(), collector);
  EXPECT_EQ(IdleGameManager::instance(), nullptr);
  Frame();
  Frame();
  EXPECT_EQ(tree->life, 4) << "the other island's swing landed here";
  looked.count_down();
  other.join();
  // Its island gone, this one still has its own pieces and takes its swings.
  EXPECT_EQ(TopDownControl::Instance(), control);
  EXPECT_EQ(Collector::Instance(), collector);
  Swing();
  EXPECT_EQ(tree->life, 3);
}

// Every enabled collectible hears every hit position; only the worked one
// takes the hit.
TEST_F(IslandCollectibles, EveryCollectibleRecordsTheHitOnlyTheWorkedOneTakesIt) {
  CoconutTree* tree = Place<CoconutTree>({10, 0, 0});
  StoneOre* ore = Place<StoneOre>({-10, 0, 0});
  Enter(tree);
  Swing();
  EXPECT_EQ(ore->closestPoint, toolHit->transform().position());
  EXPECT_EQ(ore->life, 5);
  EXPECT_EQ(tree->life, 3);
}

// The ring of landing points: with dropRadius 6 the point lies between 1 and
// 6 from the centre (only its horizontal part is used, so a resource may
// still land nearer than 1 across); with dropRadius <= 1 nothing is drawn
// again and points fill the whole ball.
TEST_F(IslandCollectibles, RandomPointLiesInTheShellOrTheWholeSmallBall) {
  CoconutTree* tree = Place<CoconutTree>({0, 0, 0});
  struct Case {
    float radius;
    float nearest;  // no point nearer than this
  };
  for (const Case& c : {Case{6.0f, 1.0f}, Case{1.0f, 0.0f}, Case{0.8f, 0.0f}}) {
    SCOPED_TRACE(c.radius);
    tree->dropRadius = c.radius;
    float closest = 1e9f, farthest = 0, closestAcross = 1e9f;
    for (int i = 0; i < 4000; ++i) {
      const glm::vec3 p = tree->GetRandomPoint();
      closest = std::min(closest, glm::length(p));
      farthest = std::max(farthest, glm::length(p));
      closestAcross = std::min(closestAcross, glm::length(glm::vec2(p.x, p.z)));
    }
    EXPECT_GE(closest, c.nearest);
    EXPECT_LE(farthest, c.radius + 1e-5f);
    EXPECT_GT(farthest, 0.9f * c.radius);
    if (c.nearest > 0) {
      EXPECT_LT(closestAcross, c.nearest) << "the vertical part is dropped";
    } else {
      EXPECT_LT(closest, 0.3f * c.radius) << "no shell: the middle is reached";
    }
  }
}

namespace {

// A real body on a floor, pushed by the control, with the reach on a child.
class IslandReach : public test::IslandFixture {
 protected:
  IslandReach() {
    engine::GameObject* floor = rt.CreateObject("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(100, 1, 100));
    character = rt.CreateObject("character");
    auto* body = character->AddComponent<engine::Rigidbody>();
    body->SetMass(80);
    body->SetDrag(5);
    body->SetConstraints(engine::kFreezeRotation);
    character->AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 2, 0.8f), glm::vec3(0, 1, 0));
    control = character->AddComponent<TopDownControl>();
    engine::GameObject* reach = rt.CreateObject("reach", character);
    collector = reach->AddComponent<Collector>();
    collector->axe = rt.CreateObject("axe", character);
    engine::GameObject* treeObject = rt.CreateObject("tree");
    treeObject->SetActive(false);
    treeObject->transform().SetPosition({0, 0, 4});
    treeObject->AddComponent<engine::BoxCollider>(glm::vec3(1, 4, 1), glm::vec3(0, 2, 0));
    tree = treeObject->AddComponent<CoconutTree>();
    tree->dropAmount = 0;
    treeObject->SetActive(true);
    Frame();
  }
  void Walk(float dy, double seconds) {
    input.PointerDown({540, 900});
    Frame();
    input.PointerMove({540, 900 + dy});
    Run(seconds);
    input.PointerUp({540, 900 + dy});
    Frame();
  }

  engine::GameObject* character = nullptr;
  TopDownControl* control = nullptr;
  Collector* collector = nullptr;
  CoconutTree* tree = nullptr;
};

}  // namespace

// Walking into the tree and standing there: the work goes on while both
// rest (the body falls asleep against the trunk), the tree breaks on its
// swings, and walking away from a whole tree puts the axe away.
TEST_F(IslandReach, WalkingIntoATreeWorksItWhileStandingThereAndWalkingOffEndsIt) {
  Walk(30, 1.2);
  EXPECT_LT(character->transform().position().z, 4.0f - 0.5f) << "the trunk stops the body";
  EXPECT_EQ(collector->working(), tree);
  Run(3.0);
  EXPECT_EQ(collector->working(), tree) << "still worked while resting at the trunk";
  EXPECT_TRUE(control->onSlow);
  for (int i = 0; i < 2; ++i) {
    OnToolHit::hit = true;
    Run(0.1);
  }
  EXPECT_EQ(tree->life, 2);
  Walk(-30, 1.0);
  EXPECT_EQ(collector->working(), nullptr);
  EXPECT_FALSE(control->onSlow);
  EXPECT_STREQ(tree->StateName(), "whole");
  OnToolHit::hit = true;
  Run(0.5);
  EXPECT_EQ(tree->life, 2);
  // Back in: the next cycle of work, not a new tree.
  Walk(30, 1.5);
  EXPECT_EQ(collector->working(), tree);
  for (int i = 0; i < 2; ++i) {
    OnToolHit::hit = true;
    Run(0.1);
  }
  EXPECT_STREQ(tree->StateName(), "broken");
  EXPECT_EQ(collector->working(), nullptr);
}
