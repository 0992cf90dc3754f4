#pragma once
// The pyramid's face: two brows and a mouth in one mesh, with one blend
// shape ("Angry", weight 0..100) that knits the brows and turns the smile
// into a frown.
#include <memory>

namespace engine {
class Mesh;
}

namespace Brenvo::Scenes {

class FaceMesh {
 public:
  static std::shared_ptr<engine::Mesh> Create();
};

}  // namespace Brenvo::Scenes
