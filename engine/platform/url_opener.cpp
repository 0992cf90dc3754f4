/*
 * Judges an address by its text alone, then records it and, unless headless, hands it to SDL. Both
 * modes apply the same refusal rules, so a headless run lists what a windowed one would.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"

namespace engine {
namespace {

// The prefix must be given in lower case, since only the characters of s are folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::size_t rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  // A host must follow the scheme.
  const std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  return !host.empty() && host.front() != '.' && host.front() != ':';
}

bool UrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("refusing to open address \"{}\": only http:// and https:// addresses are opened", url);
    return false;
  }
  // Recorded before the hand-over, so an address that SDL fails to open is listed too.
  opened_.emplace_back(url);
  if (headless_) return true;
  const std::string copy(url);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    Log::Warning("could not open {}: {}", copy, SDL_GetError());
    return false;
  }
  return true;
}

std::unique_ptr<UrlOpener> CreateUrlOpener(bool headless) { return std::make_unique<UrlOpener>(headless); }

}  // namespace engine
