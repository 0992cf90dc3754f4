#pragma once
// Levels, authored in assets/data/levels.json: per level the objects to
// place, each a pool template id with a local pose and optional extra data.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Data/Object/TransformData.h"

namespace Brenvo::Data {

struct CustomData {
  float customFloat = 0.0f;

  CustomData() = default;
  explicit CustomData(float value) : customFloat(value) {}
};

struct CubeData {
  int number = 0;

  CubeData() = default;
  explicit CubeData(int value) : number(value) {}
};

// Colours of a level's look. Nothing in the rules reads them.
struct ColorPalette {
  struct ColorData {
    glm::vec4 player{1.0f};
    glm::vec4 skyboxTop{1.0f};
    glm::vec4 skyboxBottom{1.0f};
    glm::vec4 enemy{1.0f};
  };
  ColorData colorData;
};

// One object to place. Extra data is applied only when authored, so an
// object without it keeps its template's own value.
struct ObjectData {
  int prefabID = 0;  // pool template id
  Object::TransformData transformData;
  std::optional<CustomData> customData;
  std::optional<CubeData> cubeData;
};

struct Level {
  // Objects one level may place; the shipped ones place a handful.
  static constexpr std::size_t kMaxObjects = 256;

  int levelID = 0;
  std::vector<ObjectData> levelData;  // placed in this order
  ColorPalette palette;

  // The whole levels file.
  struct File {
    std::vector<Level> levels;  // in play order, never empty
    int repeatLastLevels = 0;   // 0 loops all levels; n > 0 loops the last n
  };

  // Reads and validates the levels file. Rotations are Euler degrees in the
  // file. Unknown members are ignored; a missing or malformed member, an
  // empty level list or a repeated levelID throws engine::AssetError naming
  // the file and the field.
  static File LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
