#pragma once
// Procedural fruit models: apple, aubergine and corn made of simple meshes,
// in sizes that grow with the visual index.
#include <glm/glm.hpp>

#include "Data/FruitType.h"

namespace engine {
class GameObject;
}

namespace Brenvo::Scenes {

class FruitModels {
 public:
  // Builds one fruit under `parent`, about `size` units tall, centred on it.
  static engine::GameObject* Build(engine::GameObject& parent, Gameplay::Cube::FruitType fruit, float size);
};

}  // namespace Brenvo::Scenes
