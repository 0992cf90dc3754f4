#pragma once
// A runtime with a registered tween system, stepped in 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace test {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TweenFixture() {
    runtime.AddSystem(&tweens);
    runtime.SetService<engine::TweenSystem>(&tweens);
  }
  ~TweenFixture() override { runtime.RemoveSystem(&tweens); }

  // Runs whole frames covering `seconds` (rounded to the nearest frame).
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) runtime.Tick(kFrame);
  }
  engine::Transform& NewObject(const char* name = "obj") { return runtime.CreateObject(name)->transform(); }

  engine::Runtime runtime;
  engine::TweenSystem tweens;
};

}  // namespace test
