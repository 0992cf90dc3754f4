// The island's "+N" notices, its data file and the colour type it shares
// with the rainbow cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Data/GameAssets.h"
#include "Data/IslandData.h"
#include "TaskSystem/Demo/Announcer.h"
#include "TaskSystem/Demo/DemoEvents.h"
#include "TaskSystem/Demo/MessageConstructor.h"
#include "UI/UIs/IslandUI.h"
#include "engine/ui/button.h"
#include "Util/HSBColor.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "island_fixture.h"

namespace {

using TaskSystem::Demo::DemoEvents;
using TaskSystem::Demo::MessageConstructor;

class IslandNoticesTest : public test::IslandFixture {
 protected:
  std::vector<MessageConstructor*> Notices() {
    std::vector<MessageConstructor*> out;
    for (engine::GameObject* root : host_->runtime().roots()) root->GetComponentsInChildren<MessageConstructor>(out);
    return out;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto* n : Notices()) out.push_back(n->text() + "@" + std::to_string(n->generateIndex()));
    std::sort(out.begin(), out.end());
    return out;
  }
  glm::vec3 Head() {
    return host_->runtime().FindObjectOfType<TaskSystem::Demo::Announcer>()->transform().position();
  }
  void Announce(const char* currency, int times) {
    for (int i = 0; i < times; ++i) DemoEvents::OnCurrencyCollected.Raise(currency);
  }
};

// Counts build up between releases; a release goes out in the announcer's
// list order (wood before stone), whatever order the announcements came in.
TEST_F(IslandNoticesTest, ThreeOfOneCurrencyAndOneOfAnotherGiveTwoNoticesInListOrder) {
  StartIsland();
  Run(0.5);
  Announce("Stone", 1);
  Announce("Wood", 3);
  DemoEvents::OnResourcesCollected.Raise();
  using V = std::vector<std::string>;
  EXPECT_EQ(Shown(), (V{"+1@2", "+3@1"}));
  const auto& placing = Brenvo::Data::GameAssets::Get().island.notices;
  for (auto* n : Notices()) {
    const glm::vec3 at =
        Head() + glm::vec3(0, placing.baseHeight + placing.spacing * static_cast<float>(n->generateIndex()), 0);
    EXPECT_EQ(n->transform().position(), at) << n->text();
  }
  // Inside the window nothing more goes out: the counts wait for its end,
  // also when no resource arrives after them.
  Announce("Gold", 2);
  Run(0.5);
  DemoEvents::OnResourcesCollected.Raise();
  Announce("Gold", 1);
  EXPECT_EQ(Shown().size(), 2u);
  Run(0.45);
  EXPECT_EQ(Shown().size(), 2u);
  Run(0.1);
  EXPECT_EQ(Shown(), (V{"+1@2", "+3@1", "+3@1"}));
  // Nothing waits now: arrivals with no announcements release nothing.
  Run(1.5);
  DemoEvents::OnResourcesCollected.Raise();
  Run(1.5);
  EXPECT_TRUE(Shown().empty());
}

// Where a release's notices read on the screen: the lowest just over the
// character's head, each next one above the one before without touching it,
// and all of them, risen to the top of their way, below the Back button and
// clear of the inventory panel beside it.
TEST_F(IslandNoticesTest, NoticesStackJustOverTheHeadAndStayClearOfTheTopPanels) {
  StartIsland();
  Run(0.5);
  engine::Runtime& rt = host_->runtime();
  const engine::Camera* camera = engine::Camera::main(rt);
  ASSERT_NE(camera, nullptr);
  // The top of the character's head on the screen: the highest corner of its meshes.
  float headTop = -1e9f;
  std::vector<engine::MeshRenderer*> parts;
  rt.FindObjectOfType<TaskSystem::Demo::Announcer>()->gameObject().GetComponentsInChildren(parts);
  for (engine::MeshRenderer* part : parts) {
    const glm::vec3 lo = part->mesh()->boundsMin(), hi = part->mesh()->boundsMax();
    const glm::mat4& m = part->transform().localToWorldMatrix();
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 corner{c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
      headTop = std::max(headTop, camera->WorldToScreenPoint(glm::vec3(m * glm::vec4(corner, 1))).y);
    }
  }
  ASSERT_FALSE(parts.empty());
  // Every currency at once: the tallest stack a release makes, with the
  // inventory panel grown to all its rows.
  for (const char* currency : {"Wood", "Stone", "Gold", "Pumpkin"}) Registry().Add(currency, 1);
  Run(1.0);
  for (const char* currency : {"Wood", "Stone", "Gold", "Pumpkin"}) Announce(currency, 1);
  DemoEvents::OnResourcesCollected.Raise();
  auto rects = [&] {
    std::vector<MessageConstructor*> notices = Notices();
    std::sort(notices.begin(), notices.end(), [](auto* a, auto* b) { return a->generateIndex() < b->generateIndex(); });
    std::vector<engine::ui::Rect> out;
    for (auto* n : notices) out.push_back(engine::ui::RectTransform::Of(n->gameObject()).ScreenRect());
    return out;
  };
  const std::vector<engine::ui::Rect> first = rects();
  ASSERT_EQ(first.size(), 4u);
  EXPECT_GT(first[0].min.y, headTop) << "the lowest notice covers the head";
  EXPECT_LT(first[0].min.y, headTop + 120) << "the lowest notice floats far over the head";
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i].min.y, first[i - 1].max.y) << "notice " << i + 1;
  Run(1.9);  // just before they go, as high as they get
  const std::vector<engine::ui::Rect> risen = rects();
  ASSERT_EQ(risen.size(), 4u);
  auto* screen = rt.FindObjectOfType<Brenvo::UI::UIs::IslandUI>();
  ASSERT_TRUE(screen && screen->backBtn && screen->inventoryPanel);
  const engine::ui::Rect back = engine::ui::RectTransform::Of(screen->backBtn->gameObject()).ScreenRect();
  const engine::ui::Rect panel = engine::ui::RectTransform::Of(*screen->inventoryPanel).ScreenRect();
  for (const engine::ui::Rect& r : risen) {
    EXPECT_LT(r.max.y, back.min.y) << "a notice reaches the Back button";
    const bool besidePanel = r.max.x < panel.min.x || r.min.y > panel.max.y || r.max.y < panel.min.y;
    EXPECT_TRUE(besidePanel) << "a notice at " << r.min.x << ".." << r.max.x << " x " << r.min.y << ".." << r.max.y
                             << " covers the inventory panel";
  }
}

TEST_F(IslandNoticesTest, ACurrencyWithoutANoticeIsASetUpErrorSaidOnce) {
  StartIsland();
  Run(0.5);
  engine::Log::StartCapture();
  Announce("Coal", 2);
  DemoEvents::OnResourcesCollected.Raise();
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("Coal"), 1);
  EXPECT_TRUE(Shown().empty());
}

// A notice rises one unit over 2 s, starts to fade after 1 s and is gone,
// faded out, at 2 s.
TEST_F(IslandNoticesTest, ANoticeRisesFadesAndIsGoneAtTwoSeconds) {
  StartIsland();
  Run(0.5);
  Announce("Pumpkin", 1);
  DemoEvents::OnResourcesCollected.Raise();
  ASSERT_EQ(Notices().size(), 1u);
  MessageConstructor& n = *Notices()[0];
  auto* group = n.gameObject().GetComponent<engine::ui::CanvasGroup>();
  const float startY = n.transform().position().y;
  float lastY = startY;
  float lastAlpha = 1;
  for (int frame = 1; frame <= 119; ++frame) {
    Frame();
    const float y = n.transform().position().y;
    EXPECT_GE(y, lastY);
    EXPECT_LE(y, startY + 1.0f);
    if (frame <= 59) {
      EXPECT_EQ(group->alpha(), 1.0f) << "frame " << frame;
    }
    EXPECT_LE(group->alpha(), lastAlpha);
    lastY = y;
    lastAlpha = group->alpha();
  }
  EXPECT_GT(lastY, startY + 0.9f);
  EXPECT_LT(lastAlpha, 0.2f);
  Run(0.05);
  EXPECT_TRUE(Notices().empty());
}

TEST(IslandDataTest, TheShippedFileLoadsAndEveryFaultNamesItsField) {
  const std::string shipped = std::string(BRENVO_ASSET_DIR) + "/data/island.json";
  const Brenvo::Data::IslandData island = Brenvo::Data::IslandData::Load(shipped);
  EXPECT_EQ(island.inventory.size(), island.currencies.size());
  EXPECT_EQ(island.resources.lootWait, 4.0f);
  EXPECT_EQ(island.resources.flightFraction, 0.095f);

  std::ifstream in(shipped);
  const engine::Json good = engine::Json::parse(in);
  struct Case {
    const char* field;
    std::function<void(engine::Json&)> spoil;
  } cases[] = {
      {"currencies", [](engine::Json& j) { j["currencies"] = engine::Json::array(); }},
      {"currencies[1].amount", [](engine::Json& j) { j["currencies"][1]["amount"] = "lots"; }},
      {"currencies[1].amount", [](engine::Json& j) { j["currencies"][1]["amount"] = 1.5; }},
      {"currencies[2].rewardType", [](engine::Json& j) { j["currencies"][2]["rewardType"] = "Wood"; }},
      {"currencies[0].icon", [](engine::Json& j) { j["currencies"][0].erase("icon"); }},
      {"inventory[1]", [](engine::Json& j) { j["inventory"][1] = "Coal"; }},
      {"inventory[2]", [](engine::Json& j) { j["inventory"][2] = "Wood"; }},
      {"credits.gold", [](engine::Json& j) { j["credits"]["gold"] = "Gems"; }},
      {"resources.flightFraction", [](engine::Json& j) { j["resources"]["flightFraction"] = 1.5; }},
      {"resources.lootWait", [](engine::Json& j) { j["resources"]["lootWait"] = 0; }},
      {"resources.goldMax", [](engine::Json& j) { j["resources"]["goldMin"] = 0; }},
      {"plant.maxDelay", [](engine::Json& j) { j["plant"]["maxDelay"] = 2; }},
      {"notices.fadeDelay", [](engine::Json& j) { j["notices"]["fadeDelay"] = 2; }},
  };
  const auto path = std::filesystem::temp_directory_path() / ("island-" + std::to_string(::getpid()) + ".json");
  for (const Case& c : cases) {
    engine::Json spoilt = good;
    c.spoil(spoilt);
    std::ofstream(path) << spoilt.dump();
    try {
      Brenvo::Data::IslandData::Load(path.string());
      ADD_FAILURE() << c.field << ": loaded";
    } catch (const engine::AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path.string()), std::string::npos) << what;
      EXPECT_NE(what.find(std::string("'") + c.field + "'"), std::string::npos) << c.field << ": " << what;
    }
  }
  std::filesystem::remove(path);
}

TEST(HSBColorTest, ConvertsHueSaturationAndBrightnessToRgb) {
  using Brenvo::Util::HSBColor;
  struct Case {
    HSBColor in;
    glm::vec4 rgba;
  } cases[] = {
      {{0, 1, 1}, {1, 0, 0, 1}},
      {{1.0f / 3, 1, 1}, {0, 1, 0, 1}},
      {{2.0f / 3, 1, 1}, {0, 0, 1, 1}},
      {{1.0f / 6, 1, 1}, {1, 1, 0, 1}},
      {{0.5f, 1, 0.5f}, {0, 0.5f, 0.5f, 1}},
      {{5.0f / 6, 0.5f, 1}, {1, 0.5f, 1, 1}},
      {{1, 1, 1}, {1, 0, 0, 1}},  // a full turn is red again
      {{0.3f, 0, 0.25f, 0.4f}, {0.25f, 0.25f, 0.25f, 0.4f}},  // no saturation: grey at the brightness
      {{0.9f, 0, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const glm::vec4 got = c.in.ToColor();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.rgba[i], 1e-5f) << "h " << c.in.h << " s " << c.in.s << " channel " << i;
  }
}

}  // namespace
