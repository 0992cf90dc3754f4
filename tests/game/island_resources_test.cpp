// Thrown resources, the inventory panel and the growing plant of the idle island.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Data/Object/OPrefabInfo.h"
#include "Scenes/IslandTemplates.h"
#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/GoldResource.h"
#include "TaskSystem/Demo/GrowablePlant.h"
#include "TaskSystem/Demo/Inventory.h"
#include "TaskSystem/Demo/InventoryUI.h"
#include "TaskSystem/Demo/ResourceBase.h"
#include "TaskSystem/Demo/ScaleTweener.h"
#include "TaskSystem/Demo/UIItem.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "island_fixture.h"

namespace {

using Brenvo::Scenes::IslandTemplates;
using TaskSystem::Demo::DemoEvents;
using TaskSystem::Demo::ResourceBase;

class IslandResourcesTest : public test::IslandFixture {
 protected:
  // A resource of template `id` lent by the pool, lying `offset` away from the inventory point.
  ResourceBase& Throw(int id, glm::vec3 offset) {
    auto* info = Pool().GetFromPool(id);
    EXPECT_NE(info, nullptr);
    auto* r = info->gameObject().GetComponent<ResourceBase>();
    r->transform().SetPosition(InventoryPoint() + offset);
    return *r;
  }
  glm::vec3 InventoryPoint() const { return TaskSystem::Demo::Inventory::Instance->transform().position(); }
  float Distance(const ResourceBase& r) const { return glm::distance(r.transform().position(), InventoryPoint()); }
  // How many announcements each currency got while the returned object lives.
  struct Announcements {
    std::map<std::string, int> count;
    engine::Subscription s = DemoEvents::OnCurrencyCollected.Subscribe([this](const std::string& c) { ++count[c]; });
  };
};

TEST_F(IslandResourcesTest, ResourcesThrownAtZeroAndTwoSecondsFlyTogetherAtFour) {
  StartIsland();
  ResourceBase& first = Throw(IslandTemplates::kLog, {10, 0, 0});
  first.Join();
  Run(2.0);
  ResourceBase& second = Throw(IslandTemplates::kStone, {-10, 0, 0});
  second.Join();
  const glm::vec3 secondAt = second.transform().position();
  Run(1.9);
  EXPECT_FALSE(first.lerpOn);
  EXPECT_FALSE(second.lerpOn);
  EXPECT_EQ(second.transform().position(), secondAt);
  Announcements heard;
  Run(0.15);
  EXPECT_TRUE(first.lerpOn && first.alreadyCalled);
  EXPECT_TRUE(second.lerpOn && second.alreadyCalled);
  EXPECT_EQ(heard.count, (std::map<std::string, int>{{"Wood", 1}, {"Stone", 1}}));
  EXPECT_LT(Distance(second), 10.0f);
  // Both arrive and are credited; nothing was credited before the flight.
  EXPECT_EQ(Registry().CurrentCount("Wood"), 0);
  Run(1.5);
  EXPECT_EQ(Registry().CurrentCount("Wood"), 1);
  EXPECT_EQ(Registry().CurrentCount("Stone"), 1);
}

// Each frame covers 9.5 % of the way left; the frame that starts within
// 0.7 units credits, once; 0.1 s later the copy is back in its pool.
TEST_F(IslandResourcesTest, AResourceFliesAShareOfTheWayEachFrameCreditsWithinReachAndGoesBackToThePool) {
  StartIsland();
  ResourceBase& r = Throw(IslandTemplates::kLog, {0, 0, 8});
  r.Join();
  engine::Handle<ResourceBase> handle(&r);
  auto* info = r.gameObject().GetComponent<Brenvo::Data::Object::OPrefabInfo>();
  DemoEvents::OnLootCall.Raise();
  ASSERT_TRUE(r.lerpOn);
  int arrivals = 0;
  engine::Subscription s = DemoEvents::OnResourcesCollected.Subscribe([&] { ++arrivals; });
  int frames = 0;
  while (!r.closeSmooth && frames < 200) {
    const float before = Distance(r);
    const std::int64_t wood = Registry().CurrentCount("Wood");
    Frame();
    ++frames;
    if (before > 0.7f) {
      EXPECT_NEAR(Distance(r), before * 0.905f, 1e-3f) << "frame " << frames;
      EXPECT_EQ(Registry().CurrentCount("Wood"), wood) << "credited " << before << " away";
    } else {
      EXPECT_EQ(Registry().CurrentCount("Wood"), wood + 1);
    }
  }
  // 8 * 0.905^n <= 0.7 first at n = 25: the 26th frame starts within reach.
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(arrivals, 1);
  // A loot call during the shrink must not send it flying (and credit it) again.
  DemoEvents::OnLootCall.Raise();
  Run(0.05);
  EXPECT_GT(r.transform().localScale().x, 0.0f);
  EXPECT_LT(r.transform().localScale().x, 1.0f);
  Run(0.1);
  EXPECT_EQ(Registry().CurrentCount("Wood"), 1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(info->isPooled());
  EXPECT_FALSE(info->gameObject().activeSelf());
  EXPECT_FALSE(handle) << "the finished throw's handle still reads";
  // Lent again, the copy is a fresh throw at its full size.
  EXPECT_EQ(info->gameObject().transform().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(info->gameObject().GetComponent<ResourceBase>()->lerpOn);
}

TEST_F(IslandResourcesTest, GoldCreditsWhatItAnnouncesAndAPlainResourceAnnouncesOnce) {
  StartIsland();
  Announcements heard;
  std::set<int> seen;
  std::int64_t credited = 0;
  for (int i = 0; i < 24; ++i) {
    ResourceBase& gold = Throw(IslandTemplates::kGold, {0, 0, 0.1f});
    gold.Join();
    const int before = heard.count["Gold"];
    DemoEvents::OnLootCall.Raise();
    const int announced = heard.count["Gold"] - before;
    Frame();  // within reach: credited on the first frame
    EXPECT_EQ(Registry().CurrentCount("Gold") - credited, announced);
    credited = Registry().CurrentCount("Gold");
    seen.insert(announced);
    Run(0.2);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

  ResourceBase& log = Throw(IslandTemplates::kLog, {0, 0, 0.1f});
  log.amount = 3;
  log.Join();
  DemoEvents::OnLootCall.Raise();
  Frame();
  EXPECT_EQ(Registry().CurrentCount("Wood"), 3);
  EXPECT_EQ(heard.count["Wood"], 1);
}

TEST_F(IslandResourcesTest, ALootCallPassesOverResourcesWhoseWaitHasNotStarted) {
  StartIsland();
  ResourceBase& hopping = Throw(IslandTemplates::kLog, {5, 0, 0});
  ResourceBase& waiting = Throw(IslandTemplates::kLog, {-5, 0, 0});
  waiting.Join();
  DemoEvents::OnLootCall.Raise();
  EXPECT_TRUE(waiting.lerpOn);
  EXPECT_FALSE(hopping.lerpOn || hopping.alreadyCalled);
}

// A filled row shows at the top, a row that stays filled keeps its place,
// an emptied one hides; at the start, the filled rows keep the authored order.
TEST_F(IslandResourcesTest, InventoryRowsShowNewlyFilledCurrenciesOnTop) {
  WriteIslandSave(R"({"intValues": [{"key": "Gold_Save", "value": 2}, {"key": "Stone_Save", "value": 3}]})");
  StartIsland();
  auto* panel = host_->runtime().FindObjectOfType<TaskSystem::Demo::InventoryUI>();
  ASSERT_NE(panel, nullptr);
  auto rows = [&] {
    std::vector<std::string> names;
    for (const auto* row : panel->ShownRows()) names.push_back(row->currency + "=" + std::to_string(row->desiredValue));
    return names;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(rows(), (V{"Stone=3", "Gold=2"}));
  struct Step {
    const char* currency;
    int add;
    V shown;
  } steps[] = {
      {"Wood", 5, {"Wood=5", "Stone=3", "Gold=2"}},
      {"Pumpkin", 1, {"Pumpkin=1", "Wood=5", "Stone=3", "Gold=2"}},
      {"Stone", 4, {"Pumpkin=1", "Wood=5", "Stone=7", "Gold=2"}},
      {"Wood", -5, {"Pumpkin=1", "Stone=7", "Gold=2"}},
      {"Gold", -3, {"Pumpkin=1", "Stone=7"}},
      {"Wood", 1, {"Wood=1", "Pumpkin=1", "Stone=7"}},
  };
  for (const Step& s : steps) {
    Registry().Add(s.currency, s.add);
    DemoEvents::OnResourcesCollected.Raise();
    EXPECT_EQ(rows(), s.shown) << s.currency << " " << s.add;
  }
  // Shown top to bottom in that order, one row's height apart.
  const auto shown = panel->ShownRows();
  for (std::size_t i = 1; i < shown.size(); ++i) {
    auto& above = engine::ui::RectTransform::Of(const_cast<engine::GameObject&>(shown[i - 1]->gameObject()));
    auto& below = engine::ui::RectTransform::Of(const_cast<engine::GameObject&>(shown[i]->gameObject()));
    EXPECT_NEAR(above.anchoredPosition().y - below.anchoredPosition().y, panel->rowHeight + panel->rowSpacing, 0.01f);
  }
}

TEST_F(IslandResourcesTest, APlantTurnsIntoAPumpkinBetweenThreeAndFourAndAHalfSeconds) {
  for (std::uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    brenvo_app::HostOptions o;
    o.dataDir = dir_.string();
    o.scene = 2;
    o.seed = seed;
    host_ = std::make_unique<brenvo_app::GameHost>(o);
    engine::Runtime& rt = host_->runtime();
    engine::GameObject* bed = rt.CreateObject("bed");
    bed->transform().SetPosition({3, 0, 2});
    engine::GameObject* plant = rt.CreateObject("plant", bed);
    plant->transform().SetLocalPosition({1, 0.5f, 0});
    float radius = 0;
    auto* grow = plant->AddComponent<TaskSystem::Demo::GrowablePlant>();
    grow->pumpkingPrefab = [](engine::Runtime& r, engine::GameObject* parent) { return r.CreateObject("pumpkin", parent); };
    grow->setDropRadius = [&radius](engine::GameObject&, float r) { radius = r; };
    Run(2.99);
    EXPECT_EQ(grow->pumpkin(), nullptr);
    double grewAt = -1;
    while (rt.time().time < 4.6 && grewAt < 0) {
      Frame();
      if (grow->pumpkin()) grewAt = rt.time().time;
    }
    ASSERT_GE(grewAt, 3.0);
    EXPECT_LE(grewAt, 4.5 + 1.0 / 60);
    engine::GameObject* pumpkin = grow->pumpkin();
    EXPECT_FALSE(plant->activeSelf());
    EXPECT_EQ(pumpkin->transform().parent(), &bed->transform());
    EXPECT_EQ(pumpkin->transform().position(), glm::vec3(4, 0.5f, 2));
    EXPECT_LT(pumpkin->transform().localScale().x, 2.0f);
    EXPECT_EQ(radius, 6.0f);
    Run(0.2);
    EXPECT_EQ(pumpkin->transform().localScale(), glm::vec3(2.0f));
    Frame();
    EXPECT_EQ(pumpkin->GetComponent<TaskSystem::Demo::ScaleTweener>(), nullptr);
    host_.reset();
  }
}

// The character walks on the grass's level and the beach's edge keeps it
// out of the sea, in every direction.
TEST_F(IslandResourcesTest, TheGroundHoldsABodyAndTheShoreStopsIt) {
  StartIsland();
  engine::Runtime& rt = host_->runtime();
  // The ground alone: the props would stop the walker before the shore.
  if (engine::GameObject* props = rt.Find("Props")) props->SetActive(false);
  for (float angle : {0.0f, 70.0f, 135.0f, 200.0f, 290.0f}) {
    SCOPED_TRACE(angle);
    engine::GameObject* body = rt.CreateObject("walker");
    body->transform().SetPosition({0, 2.0f, 0});
    body->AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 1.0f, 0.8f));
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetConstraints(engine::kFreezeRotation);
    Run(1.5);
    EXPECT_NEAR(body->transform().position().y, 0.45f + 0.5f, 0.05f);
    const float a = glm::radians(angle);
    for (int i = 0; i < 240; ++i) {
      rb->SetVelocity({std::sin(a) * 8.0f, rb->velocity().y, std::cos(a) * 8.0f});
      Frame();
    }
    const glm::vec3 p = body->transform().position();
    EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), 12.5f);
    EXPECT_GT(glm::length(glm::vec2(p.x, p.z)), 9.0f);
    EXPECT_GT(p.y, 0.5f);
    rt.Destroy(body);
    Frame();
  }
}

}  // namespace
