#pragma once
// Picks the runner (headless or windowed) and runs the game to its end.
#include <string>

#include "game_host.h"

namespace brenvo_app {

struct RunOptions {
  HostOptions host;
  std::string script;      // path or "-"; empty: interactive / free run
  std::string scriptText;  // the script's contents (a file; "-" is read while running)
  long frames = -1;        // headless free run: frames to run, -1 until quit
  bool verbose = false;
};

// Returns the process exit code.
int Run(const RunOptions& options);

}  // namespace brenvo_app
