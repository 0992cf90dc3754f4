#pragma once
// Where a user's files live: SDL's per-user preference folder for the game
// (on Linux ~/.local/share/<org>/<app>/). Created when missing.
#include <string>

namespace engine {

// Empty when the platform cannot name one (the game then keeps no files).
std::string UserDataFolder(const char* organisation, const char* application);

// The folder holding the running executable, without a trailing separator, so
// an installed game finds its files next to itself whatever the working
// folder. Empty when the platform cannot tell.
std::string ExecutableFolder();

}  // namespace engine
