#pragma once
// The lava surface beside the lane: a finely divided plane with two blend
// shapes (weights 0..100): "Swell", long rolls along the lane, and "Ripple",
// short crossing ripples.
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

namespace Brenvo::Scenes {

class LavaMesh {
 public:
  static std::shared_ptr<engine::Mesh> Create(glm::vec2 size);
};

}  // namespace Brenvo::Scenes
