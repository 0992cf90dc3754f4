/*
 * Takes a descriptor number from the environment and writes marks to it; fd_ at -1 means off, both
 * from the start and after a failed write.
 */
#include "frame_marks.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace brenvo_app {

FrameMarks::FrameMarks() {
  const char* fd = std::getenv("BRENVO_FRAME_MARKS_FD");
  if (!fd || !*fd) return;
  char* end = nullptr;
  const long n = std::strtol(fd, &end, 10);
  // The whole value must be a number: "7x" stops at the x and leaves marks off.
  if (*end == '\0' && n >= 0 && n < 1024) fd_ = static_cast<int>(n);
}

void FrameMarks::Mark(std::string_view name) {
  if (fd_ < 0) return;
  // Any name but "first" shares the scene_ flag.
  bool& done = name == "first" ? first_ : scene_;
  if (done) return;
  done = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int len = std::snprintf(line, sizeof line, "%.*s %lld\n", static_cast<int>(name.size()), name.data(),
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  // A reader that went away is no reason to stop the game.
  if (len > 0 && write(fd_, line, static_cast<std::size_t>(len)) < 0) fd_ = -1;
}

}  // namespace brenvo_app
