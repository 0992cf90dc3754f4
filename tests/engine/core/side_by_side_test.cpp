// Two runtimes in one process (a replay checker beside the game, two scenes
// in one test) must not see each other: each has its own objects and
// handles, random generator, tweens, physics, cameras and screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 90;

std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Notes, every frame, a random draw and where the moving things are.
class Sampler : public engine::Component {
 public:
  Sampler(std::vector<std::uint32_t>& trace, engine::GameObject& faller, engine::GameObject& slider)
      : trace_(trace), faller_(&faller), slider_(&slider) {
    WantsUpdates(engine::kUpdate);
  }
  void Update() override {
    trace_.push_back(runtime().random().NextU32());
    trace_.push_back(faller_ ? Bits(faller_->transform().position().y) : 0u);
    trace_.push_back(slider_ ? Bits(slider_->transform().localPosition().x) : 0u);
  }
  void OnCollisionEnter(const engine::Collision&) override { trace_.push_back(0xC0111DEu); }

 private:
  std::vector<std::uint32_t>& trace_;
  engine::Handle<engine::GameObject> faller_, slider_;
};

// One runtime with its services and the same small scene every time.
struct Game {
  engine::Runtime rt;
  engine::TweenSystem tweens;
  std::unique_ptr<engine::PhysicsWorld> physics = engine::CreatePhysicsWorld();
  std::vector<std::uint32_t> trace;
  engine::GameObject* faller = nullptr;

  explicit Game(std::uint64_t seed) : rt(engine::RuntimeConfig{"", seed}) {
    rt.SetService<engine::TweenSystem>(&tweens);
    rt.SetService<engine::PhysicsWorld>(physics.get());
    rt.AddSystem(physics.get());
    rt.AddSystem(&tweens);
  }
  ~Game() {
    rt.RemoveSystem(&tweens);
    rt.RemoveSystem(physics.get());
  }

  void Build() {
    engine::GameObject* floor = rt.CreateObject("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(20, 1, 20));
    faller = rt.CreateObject("faller");
    faller->transform().SetPosition({0, 2, 0});
    faller->AddComponent<engine::Rigidbody>();
    faller->AddComponent<engine::BoxCollider>(glm::vec3(1));
    engine::GameObject* slider = rt.CreateObject("slider");
    engine::Tween::MoveLocal(slider->transform(), {5, 0, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    faller->AddComponent<Sampler>(trace, *faller, *slider);
    // Later draws and objects, from a delayed call.
    engine::Tween::DelayedCall(rt, 0.3f, [this] {
      trace.push_back(rt.random().NextU32());
      engine::Tween::Scale(rt.CreateObject("late")->transform(), 2.0f, 0.5f);
    });
  }
};

std::vector<std::uint32_t> Alone(std::uint64_t seed) {
  Game g(seed);
  g.Build();
  for (int i = 0; i < kFrames; ++i) g.rt.Tick(kFrame);
  return g.trace;
}

TEST(SideBySide, TwoRuntimesTickIndependentlyAndMatchARunAlone) {
  const std::vector<std::uint32_t> alone = Alone(7);
  ASSERT_GT(alone.size(), 3u * kFrames);
  ASSERT_NE(std::find(alone.begin(), alone.end(), 0xC0111DEu), alone.end()) << "the faller never landed";

  Game a(7), b(7), noise(99);
  a.Build();
  b.Build();
  noise.Build();
  // Noise draws and tweens in a third runtime, and a screen and camera that
  // only it has.
  engine::Screen::Of(noise.rt).SetSize(640, 480);
  noise.rt.CreateObject("eye")->AddComponent<engine::Camera>();
  int ticksA = 0, ticksB = 0;
  // Out of step: b runs ahead, a catches up in pairs, noise in between.
  for (int i = 0; ticksA < kFrames || ticksB < kFrames; ++i) {
    noise.rt.random().NextU32();
    engine::Tween::MoveLocal(noise.rt.CreateObject("spark")->transform(), {0, 1, 0}, 0.1f);
    noise.rt.Tick(kFrame);
    if (ticksB < kFrames) {
      b.rt.Tick(kFrame);
      ++ticksB;
    }
    for (int k = 0; k < (i % 2 ? 2 : 0) && ticksA < kFrames; ++k) {
      a.rt.Tick(kFrame);
      ++ticksA;
    }
  }
  EXPECT_EQ(a.trace, alone);
  EXPECT_EQ(b.trace, alone);

  // The same slot in each runtime's registry, yet each handle names its own.
  ASSERT_EQ(a.faller->Id(), b.faller->Id());
  const engine::Handle<engine::GameObject> ha(a.faller), hb(b.faller);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(ha.Get(), a.faller);
  EXPECT_EQ(hb.Get(), b.faller);
  b.rt.ReissueIdentity(*b.faller);
  EXPECT_FALSE(hb);
  EXPECT_EQ(ha.Get(), a.faller);

  EXPECT_EQ(engine::Screen::Of(a.rt).width(), 1080);
  EXPECT_EQ(engine::Camera::main(a.rt), nullptr);
  EXPECT_NE(engine::Camera::main(noise.rt), nullptr);
  EXPECT_EQ(a.tweens.ActiveCount(), b.tweens.ActiveCount());
}

}  // namespace
