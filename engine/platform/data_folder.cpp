#include "engine/platform/data_folder.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

std::string UserDataFolder(const char* organisation, const char* application) {
  char* path = SDL_GetPrefPath(organisation, application);
  if (!path) {
    Log::Warning("no user data folder: {}", SDL_GetError());
    return {};
  }
  std::string folder(path);
  SDL_free(path);
  // SDL ends the path with a separator; the game appends names that start with one.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string ExecutableFolder() {
  char* path = SDL_GetBasePath();
  if (!path) return {};
  std::string folder(path);
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace engine
