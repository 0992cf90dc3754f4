#pragma once
// Clock values of the running frame. Game ("scaled") time stops when
// timeScale is 0; unscaled time always follows the frame's real delta.

#include <cstdint>

namespace engine {

struct Time {
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;          // >= 0
  float fixedDeltaTime = 0.02f; // physics step, seconds
  double fixedTime = 0;         // scaled time at the last fixed step
  std::uint64_t frameCount = 0;
  int targetFrameRate = 60;     // a request to windowed runners
  bool inFixedStep = false;     // true while fixed updates run
};

}  // namespace engine
