/*
 * Reads the levels JSON into Level records in file order and throws at the first bad member it
 * meets. LoadAll walks the list, ReadObject builds each placed object, and RequireVector reads the
 * fixed-length arrays of poses and colours. The path string grows on the way down, as in
 * levels[2].levelData[0].transformData, so an error names the exact spot. The result is returned
 * only after the last level has passed, so a caller never gets a partial list.
 */
#include "Data/Level.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/json.h"
#include "engine/core/transform.h"

namespace Brenvo::Data {
namespace {

std::string Field(const std::string& where, std::string_view key) { return fmt::format("{}.{}", where, key); }

// A member that must be an array of `n` numbers.
template <int N>
glm::vec<N, float> RequireVector(const engine::Json& object, std::string_view key, const std::string& file,
                                 const std::string& where) {
  const engine::Json& v = engine::RequireMember(object, key, file, where);
  // The length must match exactly: a colour with three numbers is refused rather than filled up
  // with a default alpha.
  if (!v.is_array() || v.size() != N) engine::ThrowAssetError(file, Field(where, key), fmt::format("expected an array of {} numbers", N));
  glm::vec<N, float> out(0.0f);
  for (int i = 0; i < N; ++i) {
    // Integers count as numbers here, so 1 and 1.0 both read as 1.0f.
    if (!v[static_cast<std::size_t>(i)].is_number())
      engine::ThrowAssetError(file, fmt::format("{}[{}]", Field(where, key), i), "expected a number");
    out[i] = v[static_cast<std::size_t>(i)].get<float>();
  }
  return out;
}

// Builds one object from its required id and pose, then adds the extra data if it is authored.
ObjectData ReadObject(const engine::Json& o, const std::string& file, const std::string& where) {
  ObjectData data;
  data.prefabID = engine::RequireInt(o, "prefabID", file, where);
  // Only the sign is checked; whether a template with this id exists is not known here.
  if (data.prefabID < 0) engine::ThrowAssetError(file, Field(where, "prefabID"), "must not be negative");
  const engine::Json& t = engine::RequireMember(o, "transformData", file, where);
  const std::string tWhere = Field(where, "transformData");
  // The file's Euler degrees become a quaternion here, so the rest of the program sees only
  // quaternions. C++ does not fix the order in which the three arguments are read, so with two bad
  // members either may be the one reported.
  data.transformData = Object::TransformData(RequireVector<3>(t, "position", file, tWhere),
                                             engine::Transform::EulerToQuat(RequireVector<3>(t, "rotation", file, tWhere)),
                                             RequireVector<3>(t, "scale", file, tWhere));
  // Leaving the member out keeps the optional empty, which differs from authoring a 0: that 0 is
  // applied to the object. Once the member is there, its number is required.
  if (o.contains("customData")) {
    const engine::Json& c = o.at("customData");
    data.customData = CustomData(engine::RequireFloat(c, "customFloat", file, Field(where, "customData")));
  }
  if (o.contains("cubeData")) {
    const engine::Json& c = o.at("cubeData");
    data.cubeData = CubeData(engine::RequireInt(c, "number", file, Field(where, "cubeData")));
  }
  return data;
}

}  // namespace

Level::File Level::LoadAll(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  File file;
  file.repeatLastLevels = engine::RequireInt(root, "repeatLastLevels", path, "");
  if (file.repeatLastLevels < 0) engine::ThrowAssetError(path, "repeatLastLevels", "must not be negative");
  const engine::Json& list = engine::RequireMember(root, "levels", path, "");
  if (!list.is_array() || list.empty()) engine::ThrowAssetError(path, "levels", "expected a non-empty array");
  std::unordered_set<int> ids;  // a linear repeat check: a list can be long
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("levels[{}]", i);
    Level level;
    level.levelID = engine::RequireInt(list[i], "levelID", path, where);
    // insert reports false in second when the id is in the set already, so the later of two equal
    // ids is the one named.
    if (!ids.insert(level.levelID).second)
        engine::ThrowAssetError(path, Field(where, "levelID"), fmt::format("levelID {} is used twice", level.levelID));
    const engine::Json& objects = engine::RequireMember(list[i], "levelData", path, where);
    if (!objects.is_array()) engine::ThrowAssetError(path, Field(where, "levelData"), "expected an array");
    // Every object is a pooled copy with a body: thousands would stall the
    // level's start for minutes.
    if (objects.size() > Level::kMaxObjects)
      engine::ThrowAssetError(path, Field(where, "levelData"),
                              fmt::format("{} objects, more than the {} a level may hold", objects.size(), Level::kMaxObjects));
    // Reserved after the size check, so an oversized list is refused before any memory is taken
    // for it.
    level.levelData.reserve(objects.size());
    for (std::size_t k = 0; k < objects.size(); ++k)
      level.levelData.push_back(ReadObject(objects[k], path, fmt::format("{}.levelData[{}]", where, k)));
    // The palette is optional as a whole and leaves all four colours at 1, opaque white, when
    // absent. When present it must give all four.
    if (list[i].contains("palette")) {
      const engine::Json& p = list[i].at("palette");
      const std::string pWhere = Field(where, "palette");
      level.palette.colorData.player = RequireVector<4>(p, "player", path, pWhere);
      level.palette.colorData.skyboxTop = RequireVector<4>(p, "skyboxTop", path, pWhere);
      level.palette.colorData.skyboxBottom = RequireVector<4>(p, "skyboxBottom", path, pWhere);
      level.palette.colorData.enemy = RequireVector<4>(p, "enemy", path, pWhere);
    }
    file.levels.push_back(std::move(level));
  }
  return file;
}

}  // namespace Brenvo::Data
