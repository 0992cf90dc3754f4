/*
 * Turns a JSON sound table into a checked list and looks entries up by exact name. Load either
 * returns a complete table or throws at the first failed check, so a caller does not see a
 * half-read one.
 */
#include "Data/Sounds.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Brenvo::Data {

const Audio* Sounds::Find(std::string_view name) const {
  for (const auto& a : audios)
    if (a.soundName == name) return &a;
  return nullptr;
}

Sounds Sounds::Load(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "audios", path, "");
  if (!list.is_array()) engine::ThrowAssetError(path, "audios", "expected an array");
  Sounds sounds;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index counts from 0, so a bad volume in the third entry is reported at audios[2].volume.
    const std::string where = fmt::format("audios[{}]", i);
    Audio a;
    a.soundName = engine::RequireString(list[i], "soundName", path, where);
    a.clip = engine::RequireString(list[i], "clip", path, where);
    const std::string type = engine::RequireString(list[i], "soundType", path, where);
    if (type == "Sfx") a.soundType = SoundType::Sfx;
    else if (type == "Music") a.soundType = SoundType::Music;
    else engine::ThrowAssetError(path, where + ".soundType", "must be \"Sfx\" or \"Music\"");
    a.volume = engine::RequireFloat(list[i], "volume", path, where);
    if (a.volume < 0 || a.volume > 1) engine::ThrowAssetError(path, where + ".volume", "must be within 0 and 1");
    sounds.audios.push_back(std::move(a));
  }
  // Checked after the loop because "bg" may stand at any index; an empty array fails here too.
  if (!sounds.Find("bg")) engine::ThrowAssetError(path, "audios", "needs an entry named \"bg\" (the music)");
  return sounds;
}

}  // namespace Brenvo::Data
