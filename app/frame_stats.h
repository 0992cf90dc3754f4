#pragma once
// Frame times of the windowed run, summed up once a second for --verbose:
// frames per second and frame-time percentiles. Fixed storage: nothing is
// allocated per frame.
#include <array>
#include <cstddef>
#include <string>

namespace brenvo_app {

class FrameStats {
 public:
  // Adds one frame's time in seconds; true once a second of frames is in,
  // with `line` filled and the samples started again.
  bool Add(double seconds, std::string& line);

 private:
  static constexpr std::size_t kMaxSamples = 1024;
  std::array<float, kMaxSamples> samples_{};
  std::array<float, kMaxSamples> sorted_{};
  std::size_t count_ = 0;
  double elapsed_ = 0;
};

}  // namespace brenvo_app
