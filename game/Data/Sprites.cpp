/*
 * Turns the sprite list asset into a table and looks names up in it. Load stops at the first bad
 * entry, and runs Find on the finished table so that a missing toggle name fails the load.
 */
#include "Data/Sprites.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Brenvo::Data {

// The pointer leads into the sprites vector, so adding to that vector or destroying it leaves the
// pointer dangling.
const Sprite* Sprites::Find(std::string_view spriteName) const {
  for (const auto& s : sprites)
    if (s.spriteName == spriteName) return &s;
  return nullptr;
}

Sprites Sprites::Load(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "sprites", path, "");
  if (!list.is_array()) engine::ThrowAssetError(path, "sprites", "expected an array");
  Sprites out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("sprites[{}]", i);
    Sprite s;
    s.spriteName = engine::RequireString(list[i], "spriteName", path, where);
    s.sprite = engine::RequireString(list[i], "sprite", path, where);
    if (s.sprite.empty()) engine::ThrowAssetError(path, where + ".sprite", "must name a sprite");
    out.sprites.push_back(std::move(s));
  }
  for (std::string_view name : kToggleNames)
    if (!out.Find(name)) engine::ThrowAssetError(path, "sprites", fmt::format("no sprite named \"{}\"", name));
  return out;
}

}  // namespace Brenvo::Data
