/*
 * Runs render components inside a Runtime and checks their results on the CPU: the lists in
 * RenderWorld, blended vertices, particle counts and generated quads. The world is handed to the
 * runtime as a service before any object is made, and components appear in its lists as they
 * become active. Time moves only through Tick or Simulate, so ages and counts follow from the
 * number of steps. Ribbons get the camera position as a plain ViewInfo, and no window or GL
 * context is created here.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

using engine::GameObject;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::RenderWorld;
using engine::Runtime;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A runtime with its render world, as the app sets them up.
struct RenderFixture : ::testing::Test {
  // Declared before the runtime so that it is destroyed after it; components still listed here go
  // away with the runtime.
  RenderWorld world;
  Runtime rt;
  RenderFixture() { rt.SetService<RenderWorld>(&world); }
  GameObject* Make(const char* name) { return rt.CreateObject(name); }
};
}  // namespace

TEST_F(RenderFixture, ComponentsAreListedWhileActiveAndEnabled) {
  GameObject* go = Make("cube");
  auto* mr = go->AddComponent<engine::MeshRenderer>(engine::CreateBoxMesh(), nullptr);
  auto* label = go->AddComponent<engine::TextLabel>();
  auto* light = Make("sun")->AddComponent<engine::Light>();
  EXPECT_EQ(world.meshRenderers().size(), 1u);
  EXPECT_EQ(world.labels().size(), 1u);
  EXPECT_EQ(world.mainLight(), light);
  // Deactivating the object takes all its components off the lists, while SetEnabled further down
  // removes the mesh renderer and leaves the label listed.
  go->SetActive(false);
  EXPECT_TRUE(world.meshRenderers().empty());
  EXPECT_TRUE(world.labels().empty());
  go->SetActive(true);
  mr->SetEnabled(false);
  EXPECT_TRUE(world.meshRenderers().empty());
  EXPECT_EQ(world.labels().size(), 1u);
  rt.Destroy(go);
  // The lists are checked only after a tick, which gives the destruction time to take effect.
  rt.Tick(kFrame);
  EXPECT_TRUE(world.labels().empty());
  (void)label;
}

TEST_F(RenderFixture, InstanceMaterialLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<engine::Material>();
  shared->SetColor({1, 0, 0, 1});
  auto* a = Make("a")->AddComponent<engine::MeshRenderer>(engine::CreateBoxMesh(), shared);
  auto* b = Make("b")->AddComponent<engine::MeshRenderer>(engine::CreateBoxMesh(), shared);
  // The first call to material() gives this renderer a copy of its own, and later calls return
  // that same copy. From then on sharedMaterial() on it returns the copy too, while the other
  // renderer keeps the original.
  a->material().SetColor({0, 1, 0, 1});
  a->material().SetColor("_Top", {0, 0, 1, 1});
  EXPECT_EQ(shared->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(a->sharedMaterial()->color(), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(a->material().GetColor("_Top"), glm::vec4(0, 0, 1, 1));
  EXPECT_FALSE(shared->HasColor("_Top"));
}

TEST_F(RenderFixture, BlendShapeWeightsInterpolate) {
  auto mesh = engine::CreatePyramidMesh(1, 1);
  engine::BlendShape raise{"anger", std::vector<glm::vec3>(mesh->vertexCount(), glm::vec3(0, 2, 0)), {}};
  engine::BlendShape widen{"wide", {}, {}};
  // Each delta equals the vertex's own x, so full weight doubles the width. The lists left empty
  // in these shapes stand for no change.
  for (const glm::vec3& p : mesh->positions()) widen.deltaPositions.push_back({p.x, 0, 0});
  mesh->AddBlendShape(raise);
  mesh->AddBlendShape(widen);
  auto* mr = Make("pyramid")->AddComponent<engine::MeshRenderer>(mesh, nullptr);
  EXPECT_FALSE(mr->HasActiveBlendShapes());
  struct Case {
    float w0, w1;
  } cases[] = {{0, 0}, {50, 0}, {100, 0}, {25, 100}, {150, 50}};
  // Weights are percentages and replace earlier ones, so going from 100 back to 25 must leave
  // nothing behind. The last case goes past 100 without being clamped: 150 raises y by 2 * 1.5 =
  // 3, and 50 scales x by 1.5.
  for (const Case& c : cases) {
    mr->SetBlendShapeWeight(0, c.w0);
    mr->SetBlendShapeWeight(1, c.w1);
    const auto& blended = mr->blendedPositions();
    for (std::size_t v = 0; v < mesh->vertexCount(); ++v) {
      const glm::vec3 base = mesh->positions()[v];
      EXPECT_NEAR(blended[v].y, base.y + 2 * c.w0 / 100, 1e-5f);
      EXPECT_NEAR(blended[v].x, base.x * (1 + c.w1 / 100), 1e-5f);
    }
  }
  EXPECT_FLOAT_EQ(mr->GetBlendShapeWeight(0), 150);
  mr->SetBlendShapeWeight(5, 10);  // no such shape: ignored
  EXPECT_EQ(mr->GetBlendShapeWeight(5), 0);
}

TEST_F(RenderFixture, BurstSpawnsCountAndAllDieAfterLifetime) {
  auto* ps = Make("fx")->AddComponent<ParticleSystem>();
  ParticleSettings s;
  s.burstCount = 40;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 1.0f;
  s.duration = 0.2f;
  s.gravityModifier = 1;
  ps->SetSettings(s);
  rt.random().Seed(99);
  // The first number a separate generator with the same seed produces. If Play drew from the
  // runtime's generator, the next number there would no longer match.
  const std::uint32_t expected = engine::Random(99).NextU32();
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 40);
  // Effects never touch the game's generator.
  EXPECT_EQ(rt.random().NextU32(), expected);
  for (int i = 0; i < 45; ++i) rt.Tick(kFrame);  // 0.75 s: about half the lives are over
  EXPECT_LT(ps->particleCount(), 40);
  // The 0.2 s of emission are long over, yet the system counts as playing while particles are
  // alive.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  // 45 + 16 = 61 ticks make about 1.017 s, just past the longest life of 1 s.
  for (int i = 0; i < 16; ++i) rt.Tick(kFrame);  // past the longest life
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderFixture, ParticlesRespectCapacityRateAndChildren) {
  GameObject* parent = Make("confetti");
  GameObject* child = rt.CreateObject("sparks", parent);
  auto* ps = parent->AddComponent<ParticleSystem>();
  auto* sub = child->AddComponent<ParticleSystem>();
  ParticleSettings s;
  s.maxParticles = 50;
  s.burstCount = 80;  // more than fits
  // Ten seconds is far longer than the test runs, so no particle dies and the counts show emission
  // alone.
  s.lifetimeMin = s.lifetimeMax = 10;
  ps->SetSettings(s);
  ParticleSettings r;
  r.emissionRate = 30;
  r.duration = 1;
  r.looping = true;
  r.lifetimeMin = r.lifetimeMax = 10;
  sub->SetSettings(r);
  // Called on the parent only; the child starts with it.
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 50);
  EXPECT_TRUE(sub->isPlaying());
  for (int i = 0; i < 60; ++i) rt.Tick(kFrame);
  // 60 ticks are one second at 30 particles a second. The margin of one allows for rounding in the
  // accumulated time.
  EXPECT_NEAR(sub->particleCount(), 30, 1);
  // Reaches the child as well and removes the living particles at once rather than letting them
  // run out.
  ps->Stop(true, true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(sub->particleCount(), 0);
  EXPECT_FALSE(sub->isPlaying());
}

TEST_F(RenderFixture, SameSeedGivesSameParticles) {
  auto run = [&](std::uint64_t seed) {
    auto* ps = Make("fx")->AddComponent<ParticleSystem>();
    ParticleSettings s;
    s.burstCount = 5;
    s.shape = engine::ParticleShape::Sphere;
    s.speedMin = 1;
    s.speedMax = 4;
    ps->SetSettings(s);
    // Set before Play, because the burst is spawned during Play and has already drawn its random
    // numbers when that returns.
    ps->SetSeed(seed);
    ps->Play();
    ps->Simulate(0.1f);
    return ps->particle(4).position;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

// Unseeded systems differ from each other, yet a runtime's sequences depend
// only on that runtime: one made after (or beside) another plays the same.
TEST(ParticleSeeds, UnseededSystemsRepeatRuntimeByRuntime) {
  // Each call builds its own world and runtime. Seeds taken from a counter shared by the whole
  // process would make the second call differ from the first.
  auto firstTwo = [] {
    RenderWorld world;
    Runtime rt;
    rt.SetService<RenderWorld>(&world);
    std::vector<glm::vec3> out;
    for (const char* name : {"a", "b"}) {
      auto* ps = rt.CreateObject(name)->AddComponent<ParticleSystem>();
      ParticleSettings s;
      s.burstCount = 3;
      s.shape = engine::ParticleShape::Sphere;
      ps->SetSettings(s);
      ps->Play();
      ps->Simulate(0.1f);
      out.push_back(ps->particle(2).position);
    }
    return out;
  };
  const std::vector<glm::vec3> once = firstTwo();
  EXPECT_NE(once[0], once[1]);
  EXPECT_EQ(firstTwo(), once);
}

TEST_F(RenderFixture, TrailFollowsAndFades) {
  GameObject* go = Make("cube");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->SetTime(0.5f);
  for (int i = 0; i < 20; ++i) {
    go->transform().SetPosition({0, 0, 0.2f * static_cast<float>(i)});
    rt.Tick(kFrame);
  }
  // One point per tick. The 20 ticks last about 0.33 s, less than the trail's 0.5 s, so none has
  // expired yet.
  EXPECT_EQ(trail->pointCount(), 20u);
  std::vector<engine::WorldVertex> quads;
  trail->AppendQuads(engine::ViewInfo{{10, 0, 0}}, quads);
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads.size() % 4, 0u);
  // Start colour at the object, fading towards the oldest point.
  EXPECT_FLOAT_EQ(quads.front().color.a, 1.0f);
  EXPECT_LT(quads.back().color.a, 1.0f);
  // 40 ticks are about 0.67 s, longer than the trail's time, so every point left by the movement
  // has expired.
  for (int i = 0; i < 40; ++i) rt.Tick(kFrame);  // standing still for 2/3 s
  EXPECT_LE(trail->pointCount(), 1u);  // only where the object stands: nothing to draw
  quads.clear();
  trail->AppendQuads(engine::ViewInfo{{10, 0, 0}}, quads);
  EXPECT_TRUE(quads.empty());
  go->transform().SetPosition({0, 0, 10});
  rt.Tick(kFrame);
  // The move and tick above give the trail something to drop; Clear removes even the point at the
  // object.
  trail->Clear();
  EXPECT_EQ(trail->pointCount(), 0u);
}

TEST_F(RenderFixture, LabelQuadsAreCentredAndFollowTheTransform) {
  GameObject* go = Make("label");
  go->transform().SetPosition({5, 0, 0});
  auto* label = go->AddComponent<engine::TextLabel>();
  label->SetText("2048");
  label->SetFontSize(0.5f);
  std::vector<engine::WorldVertex> q;
  label->AppendQuads(q);
  // Four glyphs with four vertices each.
  ASSERT_EQ(q.size(), 16u);
  // Starts inverted, so the first vertex sets both corners.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : q) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, 5.0f, 0.03f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, 0.0f, 0.08f);
  EXPECT_NEAR(hi.x - lo.x, label->LocalSize().x, 0.1f);  // ink is a little narrower than the advances
  EXPECT_FLOAT_EQ(lo.z, 0.0f);
  // First glyph left of the last: reads along +X.
  EXPECT_LT(q[0].position.x, q[12].position.x);
}

TEST_F(RenderFixture, LineRibbonFacesTheCamera) {
  auto* line = Make("laser")->AddComponent<engine::LineRenderer>();
  const glm::vec3 pts[] = {{0, 0, 0}, {0, 0, 10}};
  line->SetPositions(pts, 2);
  line->SetWidth(0.2f, 0.2f);
  std::vector<engine::WorldVertex> q;
  // The line runs along z and the eye is above its middle, so the direction square to both is x.
  // Vertices 0 and 3 are the two sides of one end, a full width of 0.2 apart.
  engine::ViewInfo view{{0, 10, 5}};  // above the line
  line->AppendQuads(view, q);
  ASSERT_EQ(q.size(), 4u);
  // Seen from above, the strip spreads sideways (x), not up.
  EXPECT_NEAR(std::abs(q[0].position.x - q[3].position.x), 0.2f, 1e-4f);
  EXPECT_NEAR(q[0].position.y, q[3].position.y, 1e-4f);
}
