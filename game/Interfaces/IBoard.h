#pragma once
// The cubes on the board and the source of new ones, owned by the cube
// manager. Only the owner changes the board list; the pieces in play ask it.
#include <vector>

#include <glm/glm.hpp>

namespace Brenvo::Data {
struct PyramidTask;
}
namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Interfaces {

class IBoard {
 public:
  using CubeController = Gameplay::Cube::CubeController;
  virtual ~IBoard() = default;

  virtual const std::vector<CubeController*>& cubesInScene() const = 0;
  virtual bool IsOnBoard(const CubeController* cube) const = 0;
  virtual void AddToBoard(CubeController* cube) = 0;
  virtual void RemoveFromBoard(const CubeController* cube) = 0;
  virtual void ClearBoard() = 0;
  // Moves the whole board into `taken` (emptied first) and leaves the board
  // empty, with the room `taken` had: two lists that trade places level
  // after level, so no level end allocates one.
  virtual void TakeBoard(std::vector<CubeController*>& taken) = 0;

  // A pooled cube, or null.
  virtual CubeController* GetCube() = 0;
  // Back to the pool, reset (the board list is the caller's business).
  virtual void ReturnCube(CubeController& cube) = 0;
  virtual glm::vec4 GetColorByNumber(int number) const = 0;
  virtual void SetSpecifiedNumberToCube(CubeController& cube, int number) = 0;
  virtual void GetRandomByLevel(const Data::PyramidTask& task, CubeController& cube, bool isRainbow, bool isGhost,
                                bool isWinged) = 0;
  virtual void SaveCubes() = 0;
  // A merge made `merged` (streaks, effects, task check).
  virtual void Merged(CubeController* merged) = 0;

  virtual int MaxCubeNumber() const = 0;
  // How long a streak caption lasts.
  virtual float ComboCountdown() const = 0;
  // Whether a board cube moving faster than FastCubeSpeed() saves the board.
  virtual bool SavesOnFastCubes() const = 0;
  virtual float FastCubeSpeed() const = 0;
  // A cube whose frame update stopped while its body sleeps (true), or that
  // runs again (false). Resting cubes still turn their badges to the camera
  // when it moves: the board does that for them.
  virtual void CubeRests(CubeController& cube, bool resting) = 0;
};

}  // namespace Brenvo::Interfaces
