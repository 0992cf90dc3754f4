#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/recycled_blocks.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

using engine::BoxCollider;
using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;

namespace {

constexpr float kStep = 0.02f;

// Logs every contact callback with the step in which it arrived.
class ContactLog : public engine::Component {
 public:
  struct Entry {
    std::string what;
    std::string other;
    std::uint64_t step;
    Collision collision;
    glm::vec3 selfPos, otherPos;  // at the time of the callback
  };
  explicit ContactLog(std::vector<Entry>& log) : log_(log) {}
  void OnCollisionEnter(const Collision& c) override { Note("collision", c); }
  void OnTriggerEnter(const Collision& c) override { Note("enter", c); }
  void OnTriggerExit(const Collision& c) override { Note("exit", c); }
  std::function<void(const Collision&)> onCollision;

 private:
  void Note(const char* what, const Collision& c) {
    const GameObject* other = c.other.Get();
    if (other && other->name() == "floor") return;  // resting contacts are not what these tests watch
    log_.push_back({gameObject().name() + "." + what, other ? other->name() : "?",
                    runtime().Service<engine::PhysicsWorld>()->stats().steps, c, transform().position(),
                    other ? other->transform().position() : glm::vec3(0.0f)});
    if (onCollision && std::string(what) == "collision") onCollision(c);
  }
  std::vector<Entry>& log_;
};

// A runtime with the physics world registered and a floor at y = 0.
struct World {
  engine::Runtime rt;
  std::unique_ptr<engine::PhysicsWorld> physics = engine::CreatePhysicsWorld();
  std::vector<ContactLog::Entry> log;

  explicit World(bool floor = true) {
    rt.SetService<engine::PhysicsWorld>(physics.get());
    rt.AddSystem(physics.get());
    if (floor) Box("floor", {0, -0.5f, 0}, {40, 1, 40}, /*dynamic=*/false);
  }

  GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool dynamic, bool logged = false) {
    GameObject* go = rt.CreateObject(name);
    go->transform().SetPosition(pos);
    if (logged) go->AddComponent<ContactLog>(log);
    if (dynamic) go->AddComponent<Rigidbody>();
    go->AddComponent<BoxCollider>(size);
    return go;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kStep);
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : log) n += e.what == what;
    return n;
  }
};

glm::vec3 Pos(GameObject* go) { return go->transform().position(); }

// Every body's position and rotation, in order: two runs compare bit for bit.
std::vector<float> PosesOf(const std::vector<GameObject*>& bodies) {
  std::vector<float> poses;
  for (GameObject* b : bodies) {
    const glm::vec3 p = Pos(b);
    const glm::quat q = b->transform().rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return poses;
}

}  // namespace

// The shot of the game: a velocity change of 25 along +z into a resting box.
// The second case moves farther in one step (0.5) than both boxes are deep
// together (0.3), which only a swept test catches.
TEST(PhysicsContacts, ShotBoxHitsRestingBoxAndBothHearOfItInTheSameStep) {
  struct Case {
    float shot;
    glm::vec3 rest;
  };
  for (const Case& c : {Case{1.28f, glm::vec3(1.28f)}, Case{0.2f, {1.0f, 1.0f, 0.1f}}}) {
    SCOPED_TRACE(c.shot);
    World w;
    GameObject* shot = w.Box("shot", {0, c.shot / 2, 0}, glm::vec3(c.shot), true, true);
    GameObject* rest = w.Box("rest", {0, c.rest.y / 2, 6}, c.rest, true, true);
    w.Steps(10);  // settle on the floor
    ASSERT_EQ(w.log.size(), 0u);
    shot->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::VelocityChange);
    w.Steps(30);

    ASSERT_EQ(w.Count("shot.collision"), 1);
    ASSERT_EQ(w.Count("rest.collision"), 1);
    const auto& a = w.log[0];
    const auto& b = w.log[1];
    EXPECT_EQ(a.step, b.step);
    const ContactLog::Entry& onShot = a.what == "shot.collision" ? a : b;
    EXPECT_EQ(onShot.other, "rest");
    // As it was before the impact (floor friction took a little of it).
    EXPECT_GT(onShot.collision.relativeVelocity.z, 20.0f);
    EXPECT_LT(onShot.collision.normal.z, -0.9f);                     // from the resting box towards the shot
    EXPECT_LT(onShot.selfPos.z, onShot.otherPos.z) << "the shot passed through";
    EXPECT_GT(Pos(rest).z, 6.1f) << "the resting box was not pushed";
  }
}

TEST(PhysicsContacts, TriggerReportsEnterOnceAndExitOnceToBothObjects) {
  World w(/*floor=*/false);
  GameObject* zone = w.Box("zone", {0, 0, 5}, {4, 4, 2}, false, true);
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* cube = w.Box("cube", {0, 0, 0}, {1, 1, 1}, true, true);
  auto* rb = cube->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity({0, 0, 5});
  w.Steps(150);  // 3 s: through the zone and well past it

  EXPECT_EQ(w.Count("cube.enter"), 1);
  EXPECT_EQ(w.Count("zone.enter"), 1);
  EXPECT_EQ(w.Count("cube.exit"), 1);
  EXPECT_EQ(w.Count("zone.exit"), 1);
  EXPECT_EQ(w.Count("cube.collision"), 0);
  EXPECT_GT(Pos(cube).z, 10.0f) << "a trigger must not stop the cube";
  EXPECT_NEAR(rb->velocity().z, 5.0f, 1e-3f);
}

TEST(PhysicsBodies, BodyFrozenOnAllAxesIgnoresForcesTorqueAndGravity) {
  World w(/*floor=*/false);
  GameObject* cube = w.Box("cube", {1, 2, 3}, {1, 1, 1}, true);
  auto* rb = cube->GetComponent<Rigidbody>();
  rb->SetConstraints(engine::kFreezeAll);
  const glm::quat before = cube->transform().rotation();
  for (int i = 0; i < 50; ++i) {
    rb->AddForce({100, 100, 100});
    rb->AddForce({0, 0, 25}, ForceMode::VelocityChange);
    rb->AddTorque({1000, 1000, 1000}, ForceMode::Impulse);
    w.Steps(1);
  }
  EXPECT_EQ(Pos(cube), glm::vec3(1, 2, 3));
  EXPECT_EQ(cube->transform().rotation(), before);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

  // Freezing rotation only: the body falls but does not turn.
  rb->SetConstraints(engine::kFreezeRotation);
  rb->AddTorque({1000, 1000, 1000}, ForceMode::Impulse);
  w.Steps(25);
  EXPECT_LT(Pos(cube).y, 1.0f);
  EXPECT_EQ(cube->transform().rotation(), before);
}

// The pyramid's hands: a collider moved every frame by game code (a tween)
// must shove the dynamic boxes in front of it.
TEST(PhysicsBodies, MovingKinematicColliderPushesDynamicBox) {
  struct Case {
    const char* name;
    bool kinematicRigidbody;  // else a bare collider driven through its transform
  };
  for (const Case& c : {Case{"bare collider", false}, Case{"kinematic rigidbody", true}}) {
    SCOPED_TRACE(c.name);
    World w;
    GameObject* hands = w.Box("hands", {0, 1, 0}, {4, 2, 1}, c.kinematicRigidbody);
    if (c.kinematicRigidbody) hands->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* cube = w.Box("cube", {0, 0.5f, 2}, {1, 1, 1}, true, true);
    w.Steps(5);
    for (int frame = 1; frame <= 90; ++frame) {
      const glm::vec3 target{0, 1, 0.05f * frame};  // 3 units/s
      if (c.kinematicRigidbody) {
        hands->GetComponent<Rigidbody>()->MovePosition(target);
      } else {
        hands->transform().SetPosition(target);
      }
      w.rt.Tick(1.0f / 60.0f);
    }
    EXPECT_NEAR(Pos(hands).z, 4.5f, 1e-4f);
    EXPECT_GT(Pos(cube).z, 4.5f + 0.5f - 0.05f) << "the box was not pushed ahead of the hands";
    EXPECT_GE(w.Count("cube.collision"), 1);
  }
}

TEST(PhysicsBodies, DeactivationTakesTheBodyOutAndReactivationStartsAtRest) {
  World w;
  GameObject* cube = w.Box("cube", {0, 0.5f, 0}, {1, 1, 1}, true);
  auto* rb = cube->GetComponent<Rigidbody>();
  rb->SetVelocity({0, 0, 10});
  rb->SetAngularVelocity({0, 3, 0});
  w.Steps(2);
  ASSERT_GT(rb->velocity().z, 5.0f);

  cube->SetActive(false);
  EXPECT_FALSE(rb->IsSimulated());
  EXPECT_EQ(w.physics->stats().dynamicBodies, 0);
  // A pooled cube is placed while inactive, then handed out again.
  cube->transform().SetPosition({3, 0.5f, 3});
  cube->SetActive(true);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));
  w.Steps(10);
  EXPECT_NEAR(Pos(cube).x, 3.0f, 1e-3f);
  EXPECT_NEAR(Pos(cube).z, 3.0f, 1e-3f);

  // Moving a live dynamic body from game code teleports it, keeping velocity.
  rb->SetVelocity({0, 0, 2});
  cube->transform().SetPosition({-3, 0.5f, 0});
  w.Steps(1);
  EXPECT_NEAR(Pos(cube).x, -3.0f, 1e-3f);
  EXPECT_GT(rb->velocity().z, 1.5f);
}

TEST(PhysicsContacts, DestroyingFromInsideACollisionCallbackIsSafe) {
  World w;
  GameObject* shot = w.Box("shot", {0, 0.5f, 0}, {1, 1, 1}, true, true);
  GameObject* rest = w.Box("rest", {0, 0.5f, 4}, {1, 1, 1}, true, true);
  engine::Handle<GameObject> shotHandle(shot), restHandle(rest);
  // The first box to hear of the contact destroys both, as a merge does.
  for (GameObject* go : {shot, rest}) {
    go->GetComponent<ContactLog>()->onCollision = [&w, shot, rest](const Collision&) {
      w.rt.Destroy(shot);
      w.rt.Destroy(rest);
    };
  }
  w.Steps(5);
  shot->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::VelocityChange);
  w.Steps(20);
  EXPECT_EQ(w.Count("shot.collision") + w.Count("rest.collision"), 1) << "the destroyed box still got its callback";
  EXPECT_FALSE(shotHandle);
  EXPECT_FALSE(restHandle);
  EXPECT_EQ(w.physics->stats().bodiesInWorld, 1);  // the floor
  w.Steps(20);
}

// A pool return inside a contact callback: the body leaves the world and is
// lent again somewhere else before the other contacts of that step are
// dispatched. Those were found where it was before; it must hear none of
// them, and nor must the boxes it touched there.
TEST(PhysicsContacts, ABodyRecycledInsideAContactCallbackGetsNoStaleContact) {
  for (const bool recycle : {false, true}) {
    SCOPED_TRACE(recycle ? "recycled in its first callback" : "left alone");
    World w(/*floor=*/false);
    // Made first, so its pairs come first and the left one before the right one.
    GameObject* middle = w.Box("middle", {0, 0, 0}, {1, 1, 1}, true, true);
    middle->GetComponent<Rigidbody>()->SetUseGravity(false);
    w.Box("left", {-0.995f, 0, 0}, {1, 1, 1}, false, true);
    w.Box("right", {0.995f, 0, 0}, {1, 1, 1}, false, true);
    if (recycle) {
      middle->GetComponent<ContactLog>()->onCollision = [&w, middle](const Collision&) {
        middle->SetActive(false);
        middle->transform().SetPosition({100, 100, 100});
        w.rt.ReissueIdentity(*middle);
        middle->SetActive(true);
      };
    }
    w.Steps(5);

    std::vector<std::string> heard;
    for (const auto& e : w.log) heard.push_back(e.what + " " + e.other);
    if (recycle) {
      EXPECT_THAT(heard, ::testing::ElementsAre("middle.collision left"));
    } else {
      EXPECT_THAT(heard, ::testing::UnorderedElementsAre("middle.collision left", "left.collision middle",
                                                         "middle.collision right", "right.collision middle"));
    }
  }
}

TEST(PhysicsWorld, IgnoredLayersPassThroughEachOther) {
  World w;
  w.physics->SetLayerCollision(0, 8, false);
  EXPECT_FALSE(w.physics->LayersCollide(8, 0));
  GameObject* ghost = w.Box("ghost", {0, 3, 0}, {1, 1, 1}, true, true);
  ghost->SetLayer(8);
  w.Steps(60);
  EXPECT_LT(Pos(ghost).y, -1.0f) << "fell through the floor";
  EXPECT_EQ(w.log.size(), 0u);

  // Back on the default layer it lands on the floor.
  GameObject* cube = w.Box("cube", {2, 3, 0}, {1, 1, 1}, true);
  w.Steps(60);
  EXPECT_NEAR(Pos(cube).y, 0.5f, 0.02f);
}

TEST(PhysicsWorld, SameInputsGiveTheSamePoses) {
  auto run = [] {
    World w;
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i)
      boxes.push_back(w.Box("b", {0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 4)}, {1, 1, 1}, true));
    boxes[0]->GetComponent<Rigidbody>()->AddTorque({0, 50, 0}, ForceMode::Impulse);
    w.Steps(120);
    return PosesOf(boxes);
  };
  EXPECT_EQ(run(), run());
}

namespace {

// Puts blocks of every recycled size on this thread's physics free lists in
// an order shuffled by `seed`, as a game that ran before on the thread might
// leave them: the next world's broadphase nodes then sit at other addresses,
// in another order.
void ShuffleFreeLists(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  for (std::size_t size = 32; size <= engine::RecycledBlocks::kLargestRecycled; size *= 2) {
    std::vector<void*> blocks(size <= 1024 ? 600 : 8);
    for (void*& b : blocks) b = engine::RecycledBlocks::Allocate(size, 16, engine::RecycledBlocks::Lane::Physics);
    std::shuffle(blocks.begin(), blocks.end(), rng);
    for (void* b : blocks) engine::RecycledBlocks::Free(b);
  }
}

// A pile that keeps finding new contacts, several in one step: boxes dropped
// in a tower that topples, then a shot through it.
std::vector<float> PilePoses() {
  World w;
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 30; ++i)
    boxes.push_back(w.Box("b", {0.3f * (i % 3) + 2.0f * (i % 2), 0.6f + 1.1f * (i / 2), 0.2f * (i % 4)}, {1, 1, 1}, true));
  boxes[0]->GetComponent<Rigidbody>()->AddTorque({0, 50, 0}, ForceMode::Impulse);
  w.Steps(90);
  GameObject* shot = w.Box("shot", {1, 0.5f, -8}, {1, 1, 1}, true);
  shot->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::VelocityChange);
  boxes.push_back(shot);
  w.Steps(150);
  return PosesOf(boxes);
}

}  // namespace

// Whatever ran before on the thread, and whichever thread runs it, a world
// given the same inputs ends in the same poses, to the bit: the broadphase
// keeps its nodes where the allocator puts them, and nothing may follow
// their addresses.
TEST(PhysicsWorld, SamePosesWhateverRanBeforeAndOnAnyThread) {
  const std::vector<float> first = PilePoses();
  EXPECT_EQ(PilePoses(), first) << "again on the same thread";
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    ShuffleFreeLists(seed);
    EXPECT_EQ(PilePoses(), first) << "after free lists shuffled with seed " << seed;
  }
  std::vector<float> elsewhere;
  std::thread([&] { elsewhere = PilePoses(); }).join();
  EXPECT_EQ(elsewhere, first) << "on another thread";
}

TEST(PhysicsQueries, ClosestPointOnScaledRotatedBox) {
  engine::Runtime rt;  // pure geometry: no physics world needed
  GameObject* go = rt.CreateObject("box");
  go->transform().SetPosition({10, 0, 0});
  go->transform().SetLocalScale({2, 2, 2});
  go->transform().SetEulerAngles({0, 90, 0});
  auto* box = go->AddComponent<BoxCollider>(glm::vec3(1, 1, 2), glm::vec3(0, 0.5f, 0));
  struct Case {
    glm::vec3 point, expected;
  };
  // World extents: x in [8, 12] (local z, length 2 * 2), y in [0, 2], z in [-1, 1].
  for (const Case& c : {Case{{10, 1, 0}, {10, 1, 0}},     // inside: unchanged
                        Case{{20, 1, 0}, {12, 1, 0}},     // along local z
                        Case{{10, 5, 5}, {10, 2, 1}},     // above and beside
                        Case{{0, -3, -9}, {8, 0, -1}}}) {  // a corner
    const glm::vec3 got = engine::ClosestPoint(*box, c.point);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
  }
}

TEST(PhysicsQueries, RaycastFindsNearestSolidColliderOnTheMask) {
  World w(/*floor=*/false);
  GameObject* trigger = w.Box("trigger", {0, 0, 2}, {2, 2, 1}, false);
  trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* near = w.Box("near", {0, 0, 5}, {2, 2, 2}, false);
  near->SetLayer(3);
  w.Box("far", {0, 0, 9}, {2, 2, 2}, false);
  w.Steps(1);

  engine::RaycastHit hit;
  ASSERT_TRUE(w.physics->Raycast({0, 0, 0}, {0, 0, 2}, 100, &hit));
  EXPECT_EQ(&hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  ASSERT_TRUE(w.physics->Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit, ~(1u << 3)));
  EXPECT_EQ(hit.collider->gameObject().name(), "far");
  ASSERT_TRUE(w.physics->Raycast({0, 0, 0}, {0, 0, 1}, 100, &hit, engine::kAllLayers, /*hitTriggers=*/true));
  EXPECT_EQ(&hit.collider->gameObject(), trigger);
  EXPECT_FALSE(w.physics->Raycast({0, 0, 0}, {0, 0, 1}, 3.5f, nullptr));
}

// A board at rest must cost nothing: every resting box falls asleep, also
// when the level placed the floor after its collider existed, and when a
// still kinematic bar (the pyramid's hands) touches the row.
TEST(PhysicsSleep, RestingBoxesFallAsleepWithinTwoSeconds) {
  enum class Floor { Fixed, PlacedAfterwards, ParentPlacedAfterwards };
  struct Case {
    const char* name;
    Floor floor;
    bool stillHands;
  };
  for (const Case& c : {Case{"fixed floor", Floor::Fixed, false}, Case{"floor placed", Floor::PlacedAfterwards, false},
                        Case{"floor's parent placed", Floor::ParentPlacedAfterwards, false},
                        Case{"still kinematic bar touching", Floor::Fixed, true}}) {
    SCOPED_TRACE(c.name);
    World w(/*floor=*/false);
    GameObject* level = w.rt.CreateObject("level");
    GameObject* floor = w.Box("floor", {0, -0.5f, 0}, {40, 1, 40}, false);
    floor->transform().SetParent(&level->transform(), true);
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i)
      boxes.push_back(w.Box("box", {-3.0f + (i % 4) * 2.0f, 0.65f, 2.0f + (i / 4) * 1.31f}, glm::vec3(1.3f), true));
    if (c.stillHands) {
      GameObject* hands = w.Box("hands", {0, 0.8f, 2.0f - 0.65f - 0.5f}, {10, 1.6f, 1.0f}, true);
      hands->GetComponent<Rigidbody>()->SetIsKinematic(true);
    }
    w.Steps(1);
    // The level moves its pieces once they exist, as the level loader does.
    if (c.floor == Floor::PlacedAfterwards) floor->transform().SetPosition({0, -0.5f - 20.0f, 0});
    if (c.floor == Floor::ParentPlacedAfterwards) level->transform().SetPosition({0, -20.0f, 0});
    if (c.floor != Floor::Fixed) {
      for (GameObject* b : boxes) b->transform().SetPosition(b->transform().position() + glm::vec3(0, -20.0f, 0));
    }
    w.Steps(100);
    const engine::PhysicsStats s = w.physics->stats();
    EXPECT_EQ(s.awakeBodies, 0) << "of " << s.dynamicBodies;
    EXPECT_EQ(s.movingKinematicBodies, 0) << "a placed floor must stay static, a still bar must not wake the row";
    for (GameObject* b : boxes) EXPECT_TRUE(b->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_NEAR(floor->transform().position().y, c.floor == Floor::Fixed ? -0.5f : -20.5f, 1e-5f);
    EXPECT_NEAR(boxes[0]->transform().position().y, c.floor == Floor::Fixed ? 0.65f : -19.35f, 0.02f)
        << "the boxes must rest on the floor where it now stands";
  }
}

// A shot into a sleeping board wakes the box it hits; boxes it does not
// reach sleep on, exactly where they were.
TEST(PhysicsSleep, AShotWakesWhatItHitsAndNothingElse) {
  World w;
  GameObject* shot = w.Box("shot", {0, 0.65f, 0}, glm::vec3(1.3f), true, true);
  GameObject* hit = w.Box("hit", {0, 0.65f, 6}, glm::vec3(1.3f), true, true);
  std::vector<GameObject*> far;
  for (int i = 0; i < 4; ++i) far.push_back(w.Box("far", {6.0f + 1.31f * i, 0.65f, 6}, glm::vec3(1.3f), true));
  w.Steps(100);
  ASSERT_EQ(w.physics->stats().awakeBodies, 0);
  std::vector<glm::vec3> farBefore;
  for (GameObject* f : far) farBefore.push_back(Pos(f));

  shot->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::VelocityChange);
  EXPECT_FALSE(shot->GetComponent<Rigidbody>()->IsSleeping());
  w.Steps(15);
  ASSERT_EQ(w.Count("hit.collision"), 1);
  EXPECT_FALSE(hit->GetComponent<Rigidbody>()->IsSleeping()) << "a hit box must wake";
  EXPECT_GT(Pos(hit).z, 6.1f);
  for (std::size_t i = 0; i < far.size(); ++i) {
    EXPECT_TRUE(far[i]->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(Pos(far[i]), farBefore[i]);
  }
  EXPECT_EQ(w.physics->stats().awakeBodies, 2);
}

// A collider animated by game code is kinematic while it moves and static
// again once it stops; a placed static that leaves a sleeping box behind
// wakes it, so the box does not hang in the air.
TEST(PhysicsSleep, AnimatedColliderIsKinematicOnlyWhileItMovesAndAPlacedStaticWakesWhatItLeaves) {
  World w;
  GameObject* bar = w.Box("bar", {0, 1, 0}, {4, 2, 1}, false);
  GameObject* shelf = w.Box("shelf", {10, 2, 0}, {3, 0.2f, 3}, false);
  GameObject* onShelf = w.Box("onShelf", {10, 2.1f + 0.65f, 0}, glm::vec3(1.3f), true);
  w.Steps(100);
  ASSERT_TRUE(onShelf->GetComponent<Rigidbody>()->IsSleeping());
  for (int frame = 1; frame <= 30; ++frame) {
    bar->transform().SetPosition({0, 1, 0.05f * frame});
    w.rt.Tick(1.0f / 60.0f);
    if (frame > 3) {
      ASSERT_EQ(w.physics->stats().movingKinematicBodies, 1) << "frame " << frame;
    }
  }
  w.Steps(10);
  EXPECT_EQ(w.physics->stats().movingKinematicBodies, 0);

  shelf->transform().SetPosition({10, 2, 10});  // placed once, far away
  w.Steps(1);
  EXPECT_EQ(w.physics->stats().movingKinematicBodies, 0);
  EXPECT_FALSE(onShelf->GetComponent<Rigidbody>()->IsSleeping());
  w.Steps(50);
  EXPECT_NEAR(Pos(onShelf).y, 0.65f, 0.02f) << "the box must fall to the floor";
}

// A trigger and a collider that overlap and both come to rest (a character
// standing at a tree) go on overlapping: at rest they hear nothing, stirred
// while still inside they hear no second enter, and moving apart ends it once.
TEST(PhysicsSleep, ATriggerPairAtRestKeepsItsOverlapUntilOneSideMovesOut) {
  struct Setup {
    GameObject* trigger;
    GameObject* other;
    std::function<void()> stir;     // wakes or shakes one side, leaving it inside
    std::function<void()> moveOut;  // takes one side out of the trigger
  };
  struct Case {
    const char* name;
    std::function<Setup(World&)> build;
  };
  // A bare box, then carried by game code for a few frames (a child riding
  // along on its parent) so that it has moved before it rests.
  auto carried = [](World& w, GameObject* go, glm::vec3 to) {
    const glm::vec3 from = Pos(go) + glm::vec3(0, 0, -1.0f);
    for (int f = 0; f <= 10; ++f) {
      go->transform().SetPosition(glm::mix(from, to, f / 10.0f));
      w.Steps(1);
    }
  };
  // Game code shaking a placed collider on the spot (a tree being hit): it
  // moves for a few steps and comes to rest where it was.
  auto shaken = [](World& w, GameObject* go) {
    const glm::vec3 at = Pos(go);
    for (int f = 0; f < 10; ++f) {
      go->transform().SetPosition(at + glm::vec3(f % 2 ? 0.05f : -0.05f, 0, 0));
      w.Steps(1);
    }
    go->transform().SetPosition(at);
  };
  const Case cases[] = {
      {"static trigger, dynamic body resting in it",
       [](World& w) {
         GameObject* zone = w.Box("zone", {0, 1, 0}, {4, 2, 4}, false, true);
         zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
         GameObject* cube = w.Box("cube", {0, 0.5f, 0}, {1, 1, 1}, true, true);
         auto* rb = cube->GetComponent<Rigidbody>();
         return Setup{zone, cube, [rb] { rb->WakeUp(); }, [cube] { cube->transform().SetPosition({0, 0.5f, 8}); }};
       }},
      {"trigger on a dynamic body, static collider",
       [](World& w) {
         GameObject* reach = w.Box("reach", {0, 1, 0}, {2.4f, 2, 2.4f}, true, true);
         reach->GetComponent<BoxCollider>()->SetIsTrigger(true);
         auto* rb = reach->GetComponent<Rigidbody>();
         rb->SetUseGravity(false);
         GameObject* tree = w.Box("tree", {0, 1, 0.9f}, {0.5f, 2, 0.5f}, false, true);
         return Setup{reach, tree, [rb] { rb->WakeUp(); }, [rb] { rb->SetVelocity({0, 0, -6}); }};
       }},
      {"kinematic trigger, dynamic body resting in it",
       [](World& w) {
         GameObject* zone = w.Box("zone", {0, 1, 0}, {4, 2, 4}, true, true);
         zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
         auto* kin = zone->GetComponent<Rigidbody>();
         kin->SetIsKinematic(true);
         GameObject* cube = w.Box("cube", {0, 0.5f, 0}, {1, 1, 1}, true, true);
         auto* rb = cube->GetComponent<Rigidbody>();
         return Setup{zone, cube, [rb] { rb->WakeUp(); }, [kin] { kin->MovePosition({0, 1, 8}); }};
       }},
      {"kinematic trigger carried to a static collider, which is shaken",
       [carried, shaken](World& w) {
         GameObject* tree = w.Box("tree", {0, 1, 0.9f}, {0.5f, 2, 0.5f}, false, true);
         GameObject* reach = w.Box("reach", {0, 1, 0}, {2.4f, 2, 2.4f}, true, true);
         reach->GetComponent<BoxCollider>()->SetIsTrigger(true);
         reach->GetComponent<Rigidbody>()->SetIsKinematic(true);
         carried(w, reach, {0, 1, 0});
         return Setup{reach, tree, [&w, shaken, tree] { shaken(w, tree); },
                      [reach] { reach->transform().SetPosition({0, 1, -8}); }};
       }},
      {"static trigger, which is shaken, kinematic body carried into it",
       [carried, shaken](World& w) {
         GameObject* zone = w.Box("zone", {0, 1, 0}, {4, 2, 4}, false, true);
         zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
         GameObject* crate = w.Box("crate", {0, 1, 0}, {1, 1, 1}, true, true);
         crate->GetComponent<Rigidbody>()->SetIsKinematic(true);
         carried(w, crate, {0, 1, 0});
         return Setup{zone, crate, [&w, shaken, zone] { shaken(w, zone); },
                      [crate] { crate->transform().SetPosition({0, 1, 8}); }};
       }},
      {"kinematic trigger on a child of a dynamic body pushed against a static collider",
       [shaken](World& w) {
         GameObject* tree = w.Box("tree", {0, 2, 4}, {1, 4, 1}, false, true);
         GameObject* walker = w.Box("walker", {0, 1, 0}, {0.8f, 2, 0.8f}, true);
         auto* rb = walker->GetComponent<Rigidbody>();
         rb->SetMass(80);
         rb->SetDrag(5);
         rb->SetConstraints(engine::kFreezeRotation);
         GameObject* reach = w.rt.CreateObject("reach", walker);
         reach->AddComponent<ContactLog>(w.log);
         auto* kin = reach->AddComponent<Rigidbody>();
         kin->SetIsKinematic(true);
         kin->SetUseGravity(false);
         reach->AddComponent<BoxCollider>(glm::vec3(2.4f, 2, 2.4f))->SetIsTrigger(true);
         for (int i = 0; i < 60; ++i) {  // walk into the trunk
           rb->AddForce({0, 0, 3000});
           w.Steps(1);
         }
         return Setup{reach, tree, [&w, shaken, tree, rb] {
                        rb->WakeUp();
                        shaken(w, tree);
                      },
                      [walker] { walker->transform().SetPosition({0, 1, -4}); }};
       }},
  };
  auto atRest = [](const World& w) {
    const engine::PhysicsStats st = w.physics->stats();
    return st.awakeBodies == 0 && st.movingKinematicBodies == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    const Setup s = c.build(w);
    // What the trigger and the other heard of each other (the walker's own reach touches it too).
    auto heard = [&w, &s](const GameObject* self, const char* what) {
      int n = 0;
      const GameObject* other = self == s.trigger ? s.other : s.trigger;
      for (const auto& e : w.log) n += e.what == self->name() + "." + what && e.other == other->name();
      return n;
    };
    w.Steps(150);  // 3 s: long enough for both to come to rest
    ASSERT_TRUE(atRest(w));
    EXPECT_EQ(heard(s.trigger, "enter"), 1);
    EXPECT_EQ(heard(s.other, "enter"), 1);
    EXPECT_EQ(heard(s.trigger, "exit"), 0) << "a resting pair was reported as leaving";
    EXPECT_EQ(heard(s.other, "exit"), 0);

    // Stirred where it rests: still inside, so nothing new.
    s.stir();
    w.Steps(5);
    EXPECT_EQ(heard(s.trigger, "enter"), 1) << "stirred inside, the pair entered again";
    EXPECT_EQ(heard(s.trigger, "exit"), 0);
    w.Steps(150);  // at rest once more
    ASSERT_TRUE(atRest(w));
    EXPECT_EQ(heard(s.trigger, "exit"), 0);

    s.moveOut();
    w.Steps(50);
    EXPECT_EQ(heard(s.trigger, "exit"), 1);
    EXPECT_EQ(heard(s.other, "exit"), 1);
    EXPECT_EQ(heard(s.trigger, "enter"), 1);
    EXPECT_EQ(heard(s.other, "enter"), 1);
  }
}

namespace {

// Notes what a body's components are told of it, with where the object
// stood when told.
class SleepLog : public engine::Component {
 public:
  struct Entry {
    std::string what;
    std::uint64_t step;
    glm::vec3 position;
  };
  void OnBodyWake() override { Note("wake"); }
  void OnBodySleep() override { Note("sleep"); }
  std::vector<Entry> log;

 private:
  void Note(const char* what) {
    log.push_back({what, runtime().Service<engine::PhysicsWorld>()->stats().steps, transform().position()});
  }
};

SleepLog* Listen(GameObject* go) { return go->AddComponent<SleepLog>(); }

}  // namespace

// Components hear their body fall asleep and wake. Woken by game code they
// hear it at once; woken by a hit, before the step's pose is written, so they
// still see where the body rested. A world at rest visits no body, writes no
// pose, dirties no transform and keeps its resting contacts.
TEST(PhysicsSleep, ComponentsHearWakeAndSleepAndARestingWorldCostsNothing) {
  World w;
  GameObject* shot = w.Box("shot", {0, 0.65f, 0}, glm::vec3(1.3f), true);
  GameObject* hit = w.Box("hit", {0, 0.65f, 6}, glm::vec3(1.3f), true);
  SleepLog* shotLog = Listen(shot);
  SleepLog* hitLog = Listen(hit);
  w.Steps(100);
  ASSERT_EQ(w.physics->stats().awakeBodies, 0);
  ASSERT_EQ(hitLog->log.size(), 1u);
  EXPECT_EQ(hitLog->log[0].what, "sleep");
  const glm::vec3 rest = Pos(hit);

  const engine::PhysicsStats before = w.physics->stats();
  const std::uint64_t version = hit->transform().hierarchyVersion();
  w.Steps(10);
  const engine::PhysicsStats after = w.physics->stats();
  EXPECT_EQ(after.bodiesVisited, 0);
  EXPECT_EQ(after.posesWritten, 0);
  EXPECT_EQ(hit->transform().hierarchyVersion(), version) << "a sleeping body's transform was written";
  EXPECT_EQ(after.touchingPairs, before.touchingPairs) << "resting contacts were lost";
  EXPECT_EQ(after.touchingPairs, 2) << "both boxes lie on the floor";

  shot->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::VelocityChange);
  ASSERT_EQ(shotLog->log.size(), 2u);
  EXPECT_EQ(shotLog->log[1].what, "wake") << "game code's wake must be heard before the next step";
  EXPECT_EQ(shotLog->log[1].step, after.steps);
  w.Steps(15);
  ASSERT_GE(hitLog->log.size(), 2u);
  EXPECT_EQ(hitLog->log[1].what, "wake");
  EXPECT_EQ(hitLog->log[1].position, rest) << "told after its new pose was written";
  EXPECT_GT(Pos(hit).z, rest.z + 0.1f);
  w.Steps(200);
  EXPECT_EQ(hitLog->log.back().what, "sleep");
  EXPECT_EQ(w.physics->stats().awakeBodies, 0);
  for (std::size_t i = 1; i < hitLog->log.size(); ++i)
    EXPECT_NE(hitLog->log[i].what, hitLog->log[i - 1].what) << "told twice of the same at " << i;
}

// Game code changing a sleeping body is noticed although the step no longer
// looks at sleeping bodies: a teleport, a layer that no longer meets the
// floor, a MovePosition, and moves that come from above the body (a parent
// lifted, a new parent standing higher).
TEST(PhysicsSleep, GameCodeChangesToASleepingBodyAreApplied) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> change;
    std::function<void(const glm::vec3&)> check;
    bool underHolder = false;  // the box rests as the child of an object at the origin
  };
  const Case cases[] = {
      {"teleported up", [](GameObject& b) { b.transform().SetPosition({0, 3.0f, 0}); },
       [](const glm::vec3& p) { EXPECT_LT(p.y, 2.9f) << "it hangs where it was put"; }},
      {"layer that passes through the floor", [](GameObject& b) { b.SetLayer(5); },
       [](const glm::vec3& p) { EXPECT_LT(p.y, 0.0f) << "it still rests on the floor"; }},
      {"moved by MovePosition", [](GameObject& b) { b.GetComponent<Rigidbody>()->MovePosition({4, 0.65f, 0}); },
       [](const glm::vec3& p) { EXPECT_NEAR(p.x, 4.0f, 0.05f); }},
      {"its parent lifted", [](GameObject& b) { b.transform().parent()->SetPosition({0, 3.0f, 0}); },
       [](const glm::vec3& p) { EXPECT_LT(p.y, 3.55f) << "it hangs where its parent took it"; }, true},
      {"put under a parent standing higher",
       [](GameObject& b) {
         GameObject* raised = b.runtime().CreateObject("raised");
         raised->transform().SetPosition({0, 3.0f, 0});
         b.transform().SetParent(&raised->transform(), false);
       },
       [](const glm::vec3& p) { EXPECT_LT(p.y, 3.55f) << "it hangs where its new parent put it"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.physics->SetLayerCollision(5, 0, false);
    GameObject* box = w.Box("box", {0, 0.65f, 0}, glm::vec3(1.3f), true);
    if (c.underHolder) box->transform().SetParent(&w.rt.CreateObject("holder")->transform());
    SleepLog* log = Listen(box);
    w.Steps(100);
    ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    const std::size_t told = log->log.size();
    c.change(*box);
    w.Steps(20);
    c.check(Pos(box));
    ASSERT_GT(log->log.size(), told);
    EXPECT_EQ(log->log[told].what, "wake");
  }
}
