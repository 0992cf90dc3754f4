#pragma once
// Plays a recorded replay into a fresh host, headless (as fast as it goes) or
// in a window (at the recorded pace; keys: Space pauses and resumes, Right
// steps one frame while paused, 1, 2 and 4 set the speed, Escape stops), and
// prints the final dump. The game starts from the replay's data files in a
// folder of its own, so the player's own files are never touched.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace brenvo_app {

struct PlaybackOptions {
  std::string file;
  bool headless = true;
  bool force = false;  // play a replay of another version or other assets anyway
  int windowWidth = 540, windowHeight = 960;
  std::uint64_t assetsHash = 0;  // of the assets loaded now
};

// Exit codes beyond 0: the replay could not be read or played.
inline constexpr int kReplayRefused = 5;
// It played to its end, in another state than the one recorded.
inline constexpr int kReplayDiverged = 6;

// Returns the process exit code; the dump goes to `out`, messages to `err`.
int PlayReplay(const PlaybackOptions& options, std::ostream& out, std::ostream& err);

}  // namespace brenvo_app
