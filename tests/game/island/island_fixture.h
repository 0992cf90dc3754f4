#pragma once
// A bare runtime with physics and input for the island's play pieces: no
// host, no screens, stepped at the scripted 1/60 s frame.
#include <gtest/gtest.h>

#include <memory>

#include "TaskSystem/Demo/OnToolHit.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"

namespace test {

class IslandFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  IslandFixture() {
    rt.SetService<engine::PhysicsWorld>(physics.get());
    rt.AddSystem(physics.get());
    rt.SetService<engine::Input>(&input);
    // One flag for the thread: a hit left over by an earlier case must not
    // land here.
    TaskSystem::Demo::OnToolHit::hit = false;
  }

  void Frame() {
    rt.Tick(kFrame);
    input.BeginFrame();
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }

  engine::Runtime rt;
  std::unique_ptr<engine::PhysicsWorld> physics = engine::CreatePhysicsWorld();
  engine::Input input;
};

}  // namespace test
