// The island character's rig, tools and clips on a bare runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/IslandCharacter.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace {

using Brenvo::Scenes::IslandCharacter;

constexpr float kFrame = 1.0f / 60.0f;

// The part's x angle in (-180, 180].
float Pitch(const engine::Transform& t) {
  const float x = engine::Transform::QuatToEuler(t.localRotation()).x;
  return x > 180.0f ? x - 360.0f : x;
}

engine::Transform& PartOf(const IslandCharacter& c, const char* name) {
  engine::GameObject* go = c.root->FindChild(name);
  EXPECT_NE(go, nullptr) << name;
  return go->transform();
}

class IslandCharacterTest : public ::testing::Test {
 protected:
  IslandCharacterTest() : c(Brenvo::Scenes::BuildIslandCharacter(runtime, nullptr)) {
    c.animator->SetEventHandler([this](const engine::AnimationEvent& e) {
      hits.push_back({std::string(e.name), e.layer, runtime.time().frameCount});
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Tick(kFrame);
  }
  struct Hit {
    std::string name;
    int layer;
    std::uint64_t frame;
  };
  engine::Runtime runtime;
  IslandCharacter c;
  std::vector<Hit> hits;
};

TEST_F(IslandCharacterTest, RigHoldsBothToolsHiddenInTheRightHand) {
  ASSERT_NE(c.root, nullptr);
  ASSERT_NE(c.animator, nullptr);
  ASSERT_NE(c.hand, nullptr);
  EXPECT_TRUE(c.hand->IsChildOf(PartOf(c, "Arm_R")));
  for (engine::GameObject* tool : {c.axe, c.pickaxe}) {
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->transform().parent(), c.hand->parent());
    EXPECT_EQ(tool->transform().localScale(), glm::vec3(0.0f));
  }
  EXPECT_EQ(c.animator->layerCount(), 3);
  EXPECT_EQ(c.animator->CurrentState(IslandCharacter::kBaseLayer), "Locomotion");
  EXPECT_EQ(c.animator->GetLayerWeight(IslandCharacter::kAxeLayer), 0.0f);
  EXPECT_EQ(c.animator->GetLayerWeight(IslandCharacter::kPickaxeLayer), 0.0f);
  // Shown at the scale the collector gives it, a tool is as large as modelled,
  // with its head where the swing lands.
  const float s = IslandCharacter::kToolShownScale;
  for (engine::GameObject* tool : {c.axe, c.pickaxe}) {
    tool->transform().SetLocalScale({s, s, s});
    const glm::vec3 head = tool->FindChild("Head")->transform().position();
    EXPECT_LT(glm::length(head - c.hand->position()), 0.15f) << tool->name();
    EXPECT_GT(glm::length(head - PartOf(c, "Hand_R").position()), 0.6f) << tool->name();
  }
}

TEST_F(IslandCharacterTest, MovementSpeedTurnsStandingIntoRunning) {
  engine::Transform& legL = PartOf(c, "Leg_L");
  engine::Transform& legR = PartOf(c, "Leg_R");
  float widest = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    widest = std::max(widest, std::abs(Pitch(legL)));
  }
  EXPECT_LT(widest, 1.0f);  // standing: the legs stay under the body
  c.animator->SetFloat("MovementSpeed", 1.0f);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    widest = std::max(widest, std::abs(Pitch(legL)));
    EXPECT_NEAR(Pitch(legL), -Pitch(legR), 0.5f);  // one forward, one back
  }
  EXPECT_GT(widest, 30.0f);
}

// Each swing, at the collector's weight, raises ToolHit once per pass at its
// moment of impact, with the tool's head then in front of the character at
// the height of what it works; before that the head goes back over the
// shoulder. The animator never scales the tool.
TEST_F(IslandCharacterTest, SwingsLandToolHitOncePerPassInFront) {
  struct Case {
    const char* state;
    int layer;
    engine::GameObject* tool;
    float lowest, highest;  // of the head at impact: a trunk, a rock on the ground
  } cases[] = {{"AxeMovement", IslandCharacter::kAxeLayer, c.axe, 0.7f, 1.4f},
               {"Pickaxe", IslandCharacter::kPickaxeLayer, c.pickaxe, 0.2f, 0.9f}};
  for (const Case& k : cases) {
    hits.clear();
    const float s = IslandCharacter::kToolShownScale;
    k.tool->transform().SetLocalScale({s, s, s});
    c.animator->Play(k.state, k.layer, 0);
    c.animator->SetLayerWeight(k.layer, 0.6f);
    std::vector<glm::vec3> head;
    const std::uint64_t start = runtime.time().frameCount;
    for (int i = 0; i < 150; ++i) {
      Frames(1);
      head.push_back(c.hand->position());
    }
    ASSERT_GE(hits.size(), 2u) << k.state;
    ASSERT_LE(hits.size(), 3u) << k.state;
    const auto period = hits[1].frame - hits[0].frame;
    EXPECT_GE(period, 42u) << k.state;  // 0.7 to 0.9 s at 60 frames a second
    EXPECT_LE(period, 54u) << k.state;
    for (const Hit& h : hits) {
      EXPECT_EQ(h.name, IslandCharacter::kToolHitEvent);
      EXPECT_EQ(h.layer, k.layer);
      const glm::vec3 at = head[h.frame - start - 1];
      EXPECT_GT(at.z, 0.8f) << k.state << ": lands in front";
      EXPECT_GT(at.y, k.lowest) << k.state;
      EXPECT_LT(at.y, k.highest) << k.state;
    }
    const bool wentBack = std::any_of(head.begin(), head.end(), [](glm::vec3 p) { return p.z < -0.1f && p.y > 2.0f; });
    EXPECT_TRUE(wentBack) << k.state << ": reaches back over the shoulder";
    EXPECT_EQ(k.tool->transform().localScale(), glm::vec3(s));
    c.animator->SetLayerWeight(k.layer, 0.0f);
    k.tool->transform().SetLocalScale(glm::vec3(0.0f));
    // Put away, the tool lands nothing more.
    hits.clear();
    Frames(120);
    EXPECT_TRUE(hits.empty()) << k.state;
  }
}

}  // namespace
