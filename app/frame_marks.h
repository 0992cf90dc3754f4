#pragma once
// Moments of start-up for whoever measures it from outside: with the
// environment variable BRENVO_FRAME_MARKS_FD naming an open file descriptor,
// the host writes one line per mark, "<name> <nanoseconds>" on the monotonic
// clock (CLOCK_MONOTONIC, the clock a launcher reads before it execs us):
// "first" when the first frame (the start-up frame) is on screen, "scene" when
// the first frame of a built scene is. Each mark is written once. Without the
// variable nothing is written.
#include <string_view>

namespace brenvo_app {

class FrameMarks {
 public:
  // Reads the variable once.
  FrameMarks();
  // Writes the mark the first time it is given; later calls do nothing.
  void Mark(std::string_view name);
  bool enabled() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool first_ = false, scene_ = false;
};

}  // namespace brenvo_app
