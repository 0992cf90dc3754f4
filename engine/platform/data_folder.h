#pragma once
// Where a user's files live: SDL's per-user preference folder for the game
// (on Linux ~/.local/share/<org>/<app>/). Created when missing.
#include <string>

namespace engine {

// Empty when the platform cannot name one (the game then keeps no files).
std::string UserDataFolder(const char* organisation, const char* application);

}  // namespace engine
