#pragma once
// The pieces of the level in place: the shooter, the pyramid, the parent of
// everything placed, and the task list. Kept by the level manager; the
// shooter and the pyramid register themselves.
#include <vector>

namespace engine {
class GameObject;
}
namespace Brenvo::Data {
struct PyramidTask;
}
namespace Brenvo::Gameplay::Player {
class PlayerController;
}
namespace Brenvo::Gameplay::Pyramid {
class PyramidManager;
}

namespace Brenvo::Interfaces {

class ILevelPieces {
 public:
  virtual ~ILevelPieces() = default;

  virtual Gameplay::Player::PlayerController* CurrentPlayer() const = 0;
  virtual void SetCurrentPlayer(Gameplay::Player::PlayerController* player) = 0;
  virtual Gameplay::Pyramid::PyramidManager* CurrentPyramid() const = 0;
  virtual void SetCurrentPyramid(Gameplay::Pyramid::PyramidManager* pyramid) = 0;
  virtual engine::GameObject* LevelParent() const = 0;
  virtual const std::vector<Data::PyramidTask>& Tasks() const = 0;
};

}  // namespace Brenvo::Interfaces
